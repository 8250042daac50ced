#pragma once

#include <cstdint>
#include <string_view>

namespace ovarin {

/// The common CRC-32 (ISO-HDLC); 0 for no bytes.
std::uint32_t crc32(std::string_view bytes);

} // namespace ovarin
