#pragma once
// The archives' values that may be absent (a string, a version), and the
// lists and dictionaries of strings, as every record of the integration
// side writes and reads them.
#include <optional>
#include <string>

#include "integration/trousse/IANumeroVersion.h"
#include "platform/defaults/ValeurPref.h"
#include "platform/foundation/ArchiveCles.h"
#include "platform/foundation/ArchiveSequentielle.h"
#include "platform/foundation/LectureArchiveSequentielle.h"

namespace integ {

// The helpers of the archives' values that may be absent.
void EcrisChaineOuRien(plat::ArchiveSequentielle& archive, const std::optional<std::string>& chaine);
// False when the reading failed; otherwise the string, or none for the
// absent value.
bool LisChaineOuRien(plat::LectureArchiveSequentielle& lecture, std::optional<std::string>& chaine);
// A dictionary or array of strings: its count, then its strings (the keys
// before their values). Absent when not a value of that kind.
void EcrisValeurChaines(plat::ArchiveSequentielle& archive, const plat::ValeurPref& valeur);
bool LisValeurChaines(plat::LectureArchiveSequentielle& lecture, plat::ValeurPref& valeur);
// A keyed archive's optional string: written only when there is one.
void EcrisCleOptionnelle(plat::ArchiveCles& archive, const std::string& cle, const std::optional<std::string>& v);

// A version or the absent value.
void EcrisVersionOuRien(plat::ArchiveSequentielle& archive, const std::optional<IANumeroVersion>& version);
bool LisVersionOuRien(plat::LectureArchiveSequentielle& lecture, std::optional<IANumeroVersion>& version);
// A keyed archive's optional version, under its key (as a nested archive).
void EcrisVersionCle(plat::ArchiveCles& archive, const std::string& cle, const std::optional<IANumeroVersion>& version);
// False when the key holds something that is no version.
bool LisVersionCle(const plat::ArchiveCles& archive, const std::string& cle, std::optional<IANumeroVersion>& version);

}  // namespace integ
