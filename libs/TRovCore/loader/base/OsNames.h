#pragma once

namespace ovarin {

/// The installation's folders and the sections of start.env say "x86" for 64-bit systems too.
constexpr const char16_t* TRovGetOsName()
{
    return u"x86";
}

constexpr const char16_t* TRovGetOsDllExtension()
{
    return u"dll";
}

} // namespace ovarin
