#include <cfenv>

#include "calc/calc.h"
#include "calc/extended.h"

namespace calc {

void ResetArithmetic() {
    fesetenv(FE_DFL_ENV);  // rounding to nearest, no pending flags, SSE and x87
    detail::WriteControlWord(detail::kComputeControlWord);
}

}  // namespace calc
