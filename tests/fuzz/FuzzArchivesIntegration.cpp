// The records of the integration side read from archives: the input is
// given to the keyed reader (as a property list's data) and to the
// sequential reader of the conditions, the host records, the criteria and
// the versions. What reads is one of the framework's kinds, and written
// again it reads back to the same archive.
#include <string>
#include <vector>

#include "integration/trousse/IAApplication.h"
#include "integration/trousse/IACondition.h"
#include "integration/trousse/IACritereRecherche.h"
#include "integration/trousse/IAIntegration.h"
#include "tests/fuzz/Harnais.h"

namespace {

// Gives each reading its own reader, placed at the start of the same bytes. What one kind
// consumed, or where it stopped, therefore has no effect on the next kind tried.
template <typename Lecteur>
void Sequentiel(const std::string& octets, Lecteur lecteur)
{
    plat::LectureArchiveSequentielle lecture(octets);
    lecteur(lecture);
}

}  // namespace

// Tries the same bytes in two independent ways: as a keyed archive, if they parse as one, then as
// a sequential archive for each kind of record. A record that reads is written and read again, and
// the second reading is checked against the first as far as its kind allows. Kinds that are only
// read, with their result discarded, are there to show that decoding arbitrary bytes does not
// crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string octets(reinterpret_cast<const char*>(donnees), taille);
    if (const auto cles = plat::ArchiveCles::DepuisDonnees(std::vector<std::uint8_t>(donnees, donnees + taille))) {
        // Conditions are compared through their descriptions, so a difference that the description
        // does not show would pass.
        if (const auto c = integ::IACondition::DepuisArchive(*cles)) {
            const auto relue = integ::IACondition::DepuisArchive(c->Archive());
            FUZZ_VERIFIE(relue && relue->Description() == c->Description());
        }
        if (const auto critere = integ::IACritereRecherche::DepuisArchive(*cles)) {
            plat::ArchiveCles a;
            critere->Archive(a);
            // The criterion is compared by value. A second reading that gives nothing also fails,
            // since the first one holds a criterion.
            FUZZ_VERIFIE(integ::IACritereRecherche::DepuisArchive(a) == critere);
        }
        (void)integ::IANumeroVersion::DepuisArchive(*cles);
        if (const auto d = integ::IAIntegration::DepuisArchive(*cles)) {
            // Asks only that the rewritten record reads again; its contents are not compared.
            FUZZ_VERIFIE(integ::IAIntegration::DepuisArchive(d->Archive()).has_value());
        }
        (void)integ::IAScriptIntegration::DepuisArchive(*cles);
    }
    // The sequential readings are outside the keyed block, so they run even when the bytes are no
    // property list.
    Sequentiel(octets, [](plat::LectureArchiveSequentielle& l) {
        if (const auto c = integ::IACondition::LisSequentiel(l)) {
            plat::ArchiveSequentielle a;
            c->EcrisSequentiel(a);
            plat::LectureArchiveSequentielle relecture(a.Donnees());
            const auto relue = integ::IACondition::LisSequentiel(relecture);
            // EstTerminee is asked of the second reader, over bytes just written: reading must use
            // up exactly what writing produced. The first reader is not held to this, so an input
            // with bytes left over after its record is accepted.
            FUZZ_VERIFIE(relue && relue->Description() == c->Description() && relecture.EstTerminee());
        }
    });
    Sequentiel(octets, [](plat::LectureArchiveSequentielle& l) {
        if (const auto critere = integ::IACritereRecherche::LisSequentiel(l)) {
            plat::ArchiveSequentielle a;
            critere->EcrisSequentiel(a);
            plat::LectureArchiveSequentielle relecture(a.Donnees());
            FUZZ_VERIFIE(integ::IACritereRecherche::LisSequentiel(relecture) == critere);
        }
    });
    Sequentiel(octets, [](plat::LectureArchiveSequentielle& l) { (void)integ::IANumeroVersion::LisSequentiel(l); });
    // As in the keyed form, the record must read back, with no comparison of contents and no check
    // that the reader reached the end.
    Sequentiel(octets, [](plat::LectureArchiveSequentielle& l) {
        if (const auto d = integ::IAIntegration::LisSequentiel(l)) {
            plat::ArchiveSequentielle a;
            d->EcrisSequentiel(a);
            plat::LectureArchiveSequentielle relecture(a.Donnees());
            FUZZ_VERIFIE(integ::IAIntegration::LisSequentiel(relecture).has_value());
        }
    });
    return 0;
}

// Writes one conjunction of conditions and one search criterion, each in sequential and in keyed
// form. The four seeds give both readers of the harness a valid input of each of these kinds.
std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using namespace integ;
    IACondition::Conditions membres;
    membres.push_back(IACondition::ConditionAvecDossier(".mozilla/firefox", 4, 1, IAErreur(1)));
    membres.push_back(IACondition::CondititonAvecSystemeMinimal(IANumeroVersion(10, 4), false, IAErreur(4)));
    membres.push_back(IACondition::ConditionAEteLanceeAvecErreur(IAErreur(1)));
    // Takes ownership of the members; the vector is not to be used after the move.
    const auto conjonction = IACondition::ConditionAvecConjonction(std::move(membres), std::nullopt);
    IACritereRecherche critere("Firefox ESR", "firefox-esr");
    critere.MetsVersionMinimum(IANumeroVersion(115), true);
    std::vector<Octets> graines;
    // Serves the sequential archives, whose data are strings; the keyed ones are added directly
    // from their own bytes below.
    const auto ajoute = [&graines](const std::string& s) { graines.emplace_back(s.begin(), s.end()); };
    plat::ArchiveSequentielle a, b;
    conjonction->EcrisSequentiel(a);
    critere.EcrisSequentiel(b);
    ajoute(a.Donnees());
    ajoute(b.Donnees());
    const auto cles = conjonction->Archive().EnDonnees();
    graines.emplace_back(cles.begin(), cles.end());
    plat::ArchiveCles c;
    critere.Archive(c);
    const auto clesCritere = c.EnDonnees();
    graines.emplace_back(clesCritere.begin(), clesCritere.end());
    return graines;
}
