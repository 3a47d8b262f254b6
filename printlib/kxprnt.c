/*
 * Reads printer values through the function pointers of the caller's device, finds the printer
 * name in a device-name block and rounds numbers down; the calls share no state and need no order.
 */
#include "kxprnt.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#define KX_EXPORT __attribute__((visibility("default")))

static int32_t device_caps(intptr_t hdc, int32_t index) {
  KxPrinterDevice* dev = (KxPrinterDevice*)hdc;
  if (dev == NULL || dev->get_device_caps == NULL) return 0;
  return dev->get_device_caps(dev, index);
}

/* Rounds towards minus infinity, so -1.5 gives -2. NaN is caught first, as it would pass both
   range tests and reach a cast that is undefined for it. */
KX_EXPORT int32_t FloorLong(float x) {
  double f = floor((double)x);
  /* Outside the 32-bit range (never reached by block counts) the result saturates. */
  if (isnan(f)) return 0;
  if (f >= (double)INT32_MAX) return INT32_MAX;
  if (f <= (double)INT32_MIN) return INT32_MIN;
  return (int32_t)f;
}

KX_EXPORT int16_t GetPlotMetrics(intptr_t hdc, int32_t* dpi_x, int32_t* dpi_y,
                                 int32_t* offset_x, int32_t* offset_y) {
  *dpi_x = device_caps(hdc, KX_LOGPIXELSX);
  *dpi_y = device_caps(hdc, KX_LOGPIXELSY);
  *offset_x = device_caps(hdc, KX_PHYSICALOFFSETX);
  *offset_y = device_caps(hdc, KX_PHYSICALOFFSETY);
  /* The result is -1 for an invalid device too; callers must look for a zero resolution. */
  return -1;
}

KX_EXPORT int32_t GetPrinterName(const void* devnames, char* buffer) {
  const unsigned char* block = (const unsigned char*)devnames;
  uint16_t device_offset;
  /* The second word, read bytewise: the block need not be aligned. */
  memcpy(&device_offset, block + 2, sizeof device_offset);
  strcpy(buffer, (const char*)block + device_offset);
  return 0;
}

KX_EXPORT int32_t PrinterTransparent(intptr_t hdc) {
  KxPrinterDevice* dev = (KxPrinterDevice*)hdc;
  if (dev == NULL || dev->set_bk_mode == NULL) return 0;
  return dev->set_bk_mode(dev, KX_TRANSPARENT);
}
