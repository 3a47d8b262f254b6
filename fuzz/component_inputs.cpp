// The "Piping Components..." dialog's last inputs (SetComponent.ini), of today's signature and
// the older one without decimals header or quantity: what is read, written again by the
// dialog's writer, reads back to the same values (a text but for the blanks at its ends), and
// that file to itself.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "tables/screens/set_component.h"

KX_FUZZ_ENTRY(component_inputs) {
  const std::string path = kx::fuzz::Input_File(kx::fuzz::Bytes(data, size), "SetComponent.ini");
  const std::optional<kx::Component_Inputs> read = kx::Read_Component_Inputs(path);
  if (!read) return 0;
  const std::string written = kx::Component_Inputs_Bytes(*read);
  const std::optional<kx::Component_Inputs> back =
      kx::Read_Component_Inputs(kx::fuzz::Input_File(written, "SetComponent.ini"));
  if (!back || !back->current) return kx::fuzz::Fail("the last inputs written do not read back:\n" + written), 0;
  if (back->decimals[0] != read->decimals[0] || back->decimals[1] != read->decimals[1])
    kx::fuzz::Fail("the decimals " + std::to_string(read->decimals[0]) + ", " + std::to_string(read->decimals[1]) +
                   " written read back as others");
  const std::string again = kx::Component_Inputs_Bytes(*back);
  // (A text may lose the blanks at its ends, which an unquoted item never keeps.)
  if (!kx::fuzz::Same_But_Blanks(again, written))
    kx::fuzz::Fail("the last inputs written again are another file: " + kx::fuzz::First_Difference(written, again));
  const std::optional<kx::Component_Inputs> third =
      kx::Read_Component_Inputs(kx::fuzz::Input_File(again, "SetComponent.ini"));
  if (!third || !kx::fuzz::Same_Number(third->length, back->length) ||
      !kx::fuzz::Same_Number(third->quantity, back->quantity) || third->pipe != back->pipe ||
      third->unit != back->unit || third->setting != back->setting || third->index != back->index ||
      third->tab != back->tab)
    kx::fuzz::Fail("the last inputs written read back to other values:\n" + again);
  return 0;
}
