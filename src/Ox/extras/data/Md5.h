// The digest text that the framework's older files and servers compare: MD5 of the text's UTF-16LE bytes.
#pragma once

#include <string>
#include <string_view>

namespace Ox::Md5 {

/// Lowercase hexadecimal, each byte without its leading zero, so 16 to 32 characters; peers compare it in this form.
std::string GetString(std::string_view text);

} // namespace Ox::Md5
