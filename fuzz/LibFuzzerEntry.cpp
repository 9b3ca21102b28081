// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's entry points for one target, chosen by PAKTA_FUZZ_TARGET at compile time.
#include "Targets.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Qt's warnings about broken pictures would drown the fuzzer's own report.
    ::setenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false", 0);
    pakta::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pakta::fuzz::PAKTA_FUZZ_TARGET(data, size);
    return 0;
}
