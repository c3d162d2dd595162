/*
 * Writes a state object under its class name and, on reading, uses that name to pick the
 * registered function that rebuilds it. A class must therefore be registered before its archives
 * are read: an unknown name, or a null reader for that form, gives null.
 */
#include "integration/trousse/IAScriptEtat.h"

#include <map>
#include <mutex>

namespace integ {

namespace {

struct Lecteurs {
    IAScriptEtat::LecteurCles cles;
    IAScriptEtat::LecteurSequentiel sequentiel;
};

std::mutex gVerrou;
// Built on the first call, so a class may register from a static initialiser whatever order the
// files are initialised in.
std::map<std::string, Lecteurs>& Registre()
{
    static std::map<std::string, Lecteurs> registre;
    return registre;
}

// The pointer outlives the lock because map nodes do not move and nothing erases them.
const Lecteurs* Trouve(const std::string& nom)
{
    std::lock_guard<std::mutex> verrou(gVerrou);
    const auto it = Registre().find(nom);
    return it == Registre().end() ? nullptr : &it->second;
}

}  // namespace

void IAScriptEtat::EnregistreClasse(const std::string& nom, LecteurCles cles, LecteurSequentiel sequentiel)
{
    std::lock_guard<std::mutex> verrou(gVerrou);
    Registre()[nom] = Lecteurs{cles, sequentiel};
}

plat::ArchiveCles IAScriptEtat::Archive() const
{
    plat::ArchiveCles archive;
    archive.EcrisChaine("$classe", NomClasse());
    ArchiveValeurs(archive);
    return archive;
}

void IAScriptEtat::EcrisSequentiel(plat::ArchiveSequentielle& archive) const
{
    // The name goes first: LisSequentiel needs it to choose who reads the values.
    archive.EcrisObjet(NomClasse());
    EcrisValeurs(archive);
}

std::unique_ptr<IAScriptEtat> IAScriptEtat::DepuisArchive(const plat::ArchiveCles& archive)
{
    const auto classe = archive.LisChaine("$classe");
    const Lecteurs* lecteurs = classe ? Trouve(*classe) : nullptr;
    return lecteurs && lecteurs->cles ? lecteurs->cles(archive) : nullptr;
}

std::unique_ptr<IAScriptEtat> IAScriptEtat::LisSequentiel(plat::LectureArchiveSequentielle& lecture)
{
    const auto classe = lecture.LisNomObjet();
    const Lecteurs* lecteurs = classe ? Trouve(*classe) : nullptr;
    return lecteurs && lecteurs->sequentiel ? lecteurs->sequentiel(lecture) : nullptr;
}

}  // namespace integ
