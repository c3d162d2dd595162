#include "integration/trousse/IAActionListe.h"

namespace integ {

IAActionListe::Actions IAActionListe::CopieActions() const
{
    Actions copies;
    for (const auto& a : mesActions) {
        if (a) copies.push_back(a->Copie());
    }
    return copies;
}

void IAActionListe::EcrisValeurs(plat::ArchiveSequentielle& archive) const
{
    std::int64_t n = 0;
    for (const auto& a : mesActions) n += a != nullptr;
    archive.EcrisEntier(n);
    for (const auto& a : mesActions) {
        if (a) a->Ecris(archive);
    }
}

bool IAActionListe::LisActions(plat::LectureArchiveSequentielle& lecture, int profondeur, Actions& actions)
{
    const auto n = lecture.LisEntier();
    if (!n || *n < 0) return false;
    // Each action takes bytes of its own, so a count beyond what is left
    // ends in a failed reading after as many tries as there are actions.
    for (std::int64_t k = 0; k < *n; ++k) {
        auto action = IAAction::Lis(lecture, profondeur + 1);
        if (!action) return false;
        actions.push_back(std::move(action));
    }
    return true;
}

void IAActionListe::ArchiveValeurs(plat::ArchiveCles& archive) const
{
    std::vector<plat::ArchiveCles> actions;
    for (const auto& a : mesActions) {
        if (a) actions.push_back(a->Archive());
    }
    archive.EcrisTableauArchives("Actions", actions);
}

bool IAActionListe::LisActionsCles(const plat::ArchiveCles& archive, int profondeur, Actions& actions)
{
    const auto liste = archive.LisTableauArchives("Actions");
    if (!liste) return false;
    for (const plat::ArchiveCles& a : *liste) {
        auto action = IAAction::DepuisArchive(a, profondeur + 1);
        if (!action) return false;
        actions.push_back(std::move(action));
    }
    return true;
}

}  // namespace integ
