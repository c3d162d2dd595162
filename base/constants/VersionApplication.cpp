/*
 * Keeps the application's short version in one text guarded by a mutex, replaced by the setter and
 * copied by the reader.
 */
#include "base/constants/VersionApplication.h"

#include <mutex>
#include <string>

namespace {

std::mutex gMutexVersion;
UniChaine gVersionCourte;

}  // namespace

void MetsVersionCourteApplication(const UniChaine& version)
{
    std::lock_guard<std::mutex> verrou(gMutexVersion);
    gVersionCourte.Mets(version);
}

UniChaine DonneSousVersionApplication()
{
    std::u16string texte;
    {
        std::lock_guard<std::mutex> verrou(gMutexVersion);
        // Copied under the lock, so that the cutting below can run without it.
        texte = std::u16string(gVersionCourte.Vue());
    }
    // Only the first point counts: "7.1.2" gives "v1.2".
    size_t point = texte.find(u'.');
    if (point == std::u16string::npos) return UniChaine(texte.data(), static_cast<int>(texte.size()));
    std::u16string reduite = u"v" + texte.substr(point + 1);
    return UniChaine(reduite.data(), static_cast<int>(reduite.size()));
}
