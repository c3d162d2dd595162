#include "integration/trousse/IAConditionListe.h"

namespace integ {

IAConditionListe::IAConditionListe(const IAConditionListe& autre) : IACondition(autre)
{
    for (const auto& c : autre.mesConditions) {
        if (c) mesConditions.push_back(c->Copie());
    }
}

std::string IAConditionListe::Description() const
{
    std::string liste = "(";
    for (size_t i = 0; i < mesConditions.size(); ++i) {
        if (i > 0) liste += ", ";
        liste += mesConditions[i] ? mesConditions[i]->Description() : "(null)";
    }
    return "<" + NomClasse() + " : " + liste + ")>";
}

void IAConditionListe::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    std::vector<plat::ArchiveCles> conditions;
    for (const auto& c : mesConditions) {
        if (c) conditions.push_back(c->Archive());
    }
    archive.EcrisTableauArchives("conditions", conditions);
}

void IAConditionListe::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    std::int64_t n = 0;
    for (const auto& c : mesConditions) n += c != nullptr;
    archive.EcrisEntier(n);
    for (const auto& c : mesConditions) {
        if (c) c->EcrisSequentiel(archive);
    }
}

bool IAConditionListe::LisConditions(const plat::ArchiveCles& archive, int profondeur, Conditions& conditions)
{
    const auto liste = archive.LisTableauArchives("conditions");
    if (!liste) return false;
    for (const plat::ArchiveCles& a : *liste) {
        auto c = IACondition::DepuisArchive(a, profondeur + 1);
        if (!c) return false;
        conditions.push_back(std::move(c));
    }
    return true;
}

bool IAConditionListe::LisConditions(plat::LectureArchiveSequentielle& lecture, int profondeur, Conditions& conditions)
{
    const auto n = lecture.LisEntier();
    if (!n || *n < 0) return false;
    for (std::int64_t k = 0; k < *n; ++k) {
        auto c = IACondition::LisSequentiel(lecture, profondeur + 1);
        if (!c) return false;
        conditions.push_back(std::move(c));
    }
    return true;
}

}  // namespace integ
