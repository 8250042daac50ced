#include "libs/model/storage/metaObjectCRCC.h"

#include "libs/model/core/TreeWalk.h"
#include "libs/model/storage/Crc32.h"

namespace ovarin {
namespace {

constexpr std::int32_t kCrc32Type = 0;

} // namespace

metaObjectCRCDataS metaObjectCRCC::computeChecksum(metaTreePtrT node, TreeScope mode)
{
    std::u16string text;
    walkTree(node, mode, [&](metaTreePtrT each) {
        if (isCustomStorage(each))
            return Walk::pastChildren;
        if (each.isNumber())
            text += u"VAL";
        else
            metaTreeApi::appendNodeText(each, text);
        return Walk::intoChildren;
    });

    metaObjectCRCDataS data{text, 0, mode};
    data.crc = crc32(data.text.toLocal8Bit());
    return data;
}

bool metaObjectCRCC::prepareSave(StorageWalk&) const
{
    metaTreePtrT target = existingChild<metaObjectRefC>().getTarget();
    if (!target)
        target = getParent();
    if (!target)
        return false;

    const std::uint32_t crc = computeChecksum(target, TreeScope::nodeOnly).crc;
    setCrcType(kCrc32Type);
    setCrcValue(static_cast<std::int32_t>(crc));
    return true;
}

} // namespace ovarin
