/* kxprnt: the printer-support library of kx50.
 *
 * It answers three printer questions and rounds block counts down. It keeps no state, owns no
 * memory it hands out and shows nothing.
 *
 * A "device context" here is the address of a KxPrinterDevice that the caller owns (the
 * program's printer surface implements it over its printer). Zero, or a device without the
 * function it is asked for, behaves like an invalid device context: every capability is 0 and
 * setting the background mode gives 0. */
#ifndef KXPRNT_H
#define KXPRNT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Device-capability indices the library reads. */
enum {
  KX_LOGPIXELSX = 88,
  KX_LOGPIXELSY = 90,
  KX_PHYSICALOFFSETX = 112,
  KX_PHYSICALOFFSETY = 113
};

/* Background modes. */
enum { KX_OPAQUE = 2, KX_TRANSPARENT = 1 };

typedef struct KxPrinterDevice KxPrinterDevice;
struct KxPrinterDevice {
  /* The value of a device capability; 0 when not known. */
  int32_t (*get_device_caps)(KxPrinterDevice* self, int32_t index);
  /* Sets the background mode; returns the previous mode, 0 on failure. */
  int32_t (*set_bk_mode)(KxPrinterDevice* self, int32_t mode);
  void* user;
};

/* The device-name block of a print-setup dialog: four 16-bit words (driver, device and port
 * offsets in characters from the block's start, default flag) followed by the names. */
typedef struct KxDevNames {
  uint16_t wDriverOffset;
  uint16_t wDeviceOffset;
  uint16_t wOutputOffset;
  uint16_t wDefault;
} KxDevNames;

typedef int32_t (*KxFloorLongFn)(float x);
typedef int16_t (*KxGetPlotMetricsFn)(intptr_t hdc, int32_t* dpi_x, int32_t* dpi_y,
                                      int32_t* offset_x, int32_t* offset_y);
typedef int32_t (*KxGetPrinterNameFn)(const void* devnames, char* buffer);
typedef int32_t (*KxPrinterTransparentFn)(intptr_t hdc);

int32_t FloorLong(float x);
int16_t GetPlotMetrics(intptr_t hdc, int32_t* dpi_x, int32_t* dpi_y, int32_t* offset_x,
                       int32_t* offset_y);
int32_t GetPrinterName(const void* devnames, char* buffer);
int32_t PrinterTransparent(intptr_t hdc);

#ifdef __cplusplus
}
#endif

#endif
