/*
 * Stores a font's face name, zero-filled so LOGFONTA's bytewise comparison sees no leftovers.
 */
#include "platform/winTypes.h"

#include "platform/cp932.h"

void LOGFONTA::SetFaceName(const std::string& cp932Face)
{
    std::memset(lfFaceName, 0, sizeof lfFaceName);
    auto face = cp932::PrefixBytes(cp932Face, LF_FACESIZE - 1);
    std::memcpy(lfFaceName, face.data(), face.size());
}
