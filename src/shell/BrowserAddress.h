#pragma once
#include <string_view>

// Whether a browser may be handed the address: an absolute http or https
// address, "scheme://host..." with a host that is there, and no blank or
// control character anywhere. Anything else (an option such as "-h", a
// file path, "file:" or "javascript:" addresses) is refused, since
// xdg-open would act on it as it is.
bool IsBrowserAddress(std::string_view address);
