// The rules keyed by function that make an adjective or a participle agree
// with the node it qualifies: an analogue (266), a modifier (174), an
// epithet detached before a direct object (140) and a qualifier of the
// subject (90).

#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/AccordAdjectifNom.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/OutilsAccordAdjectif.h"
#include "engine/rules/donnees/AccordAdjectifs.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/contexte/typContexte.h"

using outils_accord_adjectif::CategorieSelonParticipe;
using outils_noeud::AMarque;
using outils_noeud::AvecNoyau;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::FilsDroit;

namespace {

bool EstAdjectifOuParticipe(SArbre* n)
{
    return EstCategorie(n, 51) || EstCategorie(n, 208);
}

}  // namespace

// The governor must be of class 632 and the dependant an adjective or a participle; another pair
// is left untouched. The pass number plays no part.
void VerifieAccordAnalogue(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(gouverneur) || !AvecNoyau(dependant)) return;
    if (!DeClasse(gouverneur, 632) || !EstAdjectifOuParticipe(dependant)) return;
    bool nombreChange = false;
    bool genreChange = false;
    // The adjective goes first and the noun second. Both flags start false and tell afterwards
    // what was changed, so a pair already in agreement raises no message.
    VerifieAccordAdjectifNom(dependant, gouverneur, lien, true, nombreChange, genreChange);
    if (!nombreChange && !genreChange) return;
    typContexte c;
    ComposeAccordAnalogue(c, dependant->DonneNoeudDesFils(), gouverneur->DonneNoeudDesFils());
    SignaleAvecValeurs(dependant, kAccordAnalogue, c);
}

// The class test is the reverse of the analogue rule's: here the dependant must be of class 632,
// and the governor's category does not matter.
void VerifieAccordModifieur(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(gouverneur) || !AvecNoyau(dependant) || !DeClasse(dependant, 632)) return;
    bool nombreChange = false;
    bool genreChange = false;
    VerifieAccordAdjectifNom(dependant, gouverneur, lien, true, nombreChange, genreChange);
    // One report covers both changes and gender wins: number alone gives 0, gender alone or both
    // together give 1.
    if (nombreChange || genreChange) SignaleDesaccord(dependant, gouverneur, genreChange ? 1 : 0, 70, 40, 346);
}

// The dependant agrees with the governor's direct object, not with the governor, which only serves
// to reach that object.
void VerifieAccordEpitheteDetacheeAvecCOD(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant,
                                          uint8_t /*passe*/)
{
    if (!AvecNoyau(dependant)) return;
    SArbre* objet = FilsDroit(gouverneur, fonction::objetDirect);
    if (!AvecNoyau(objet)) return;
    bool nombreChange = false;
    bool genreChange = false;
    VerifieAccordAdjectifNom(dependant, objet, lien, true, nombreChange, genreChange);
    if (!nombreChange && !genreChange) return;
    typContexte c;
    ComposeAccordEpitheteDetachee(c, dependant->DonneNoeudDesFils(), objet->DonneNoeudDesFils());
    SignaleAvecValeurs(dependant, kAccordEpitheteDetachee, c);
}

void VerifieAccordQualifiant(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t /*passe*/)
{
    if (!AvecNoyau(gouverneur) || !AvecNoyau(dependant) || EstCategorie(dependant, 36)) return;
    const CheminParcours chemin(lien);
    // The governor is not the node to agree with: the subject is sought from the link's path, and
    // without one that has a nucleus the rule ends.
    SArbre* sujet = DonneSujetDuLien(chemin.DonneMaillon());
    if (!AvecNoyau(sujet)) return;
    // A subject of category 146 ends the rule here, agreement untried; the plural after «de» is
    // raised only when the governor lacks mark 0x100.
    if (EstCategorie(sujet, 146)) {
        if (!AMarque(gouverneur, 0x100)) SignalePlurielApresDe(dependant);
        return;
    }
    bool nombreChange = false;
    bool genreChange = false;
    VerifieAccordAdjectifNom(dependant, sujet, lien, false, nombreChange, genreChange);
    if (!nombreChange && !genreChange) return;
    // A local copy, since the category and the extra value depend on this dependant.
    ValeursDetection v = kAccordQualifiant;
    v.categorie = CategorieSelonParticipe(dependant);
    // 10 when the same span also has a reading that is neither adjective nor participle, otherwise
    // 2.
    v.extra = dependant->AAutreLectureMemeEtendue(&Rappel<MotNiAdjectifNiParticipe>, nullptr) ? 10 : 2;
    typContexte c;
    ComposeAccordQualifiant(c, dependant->DonneNoeudDesFils(), sujet->DonneNoeudDesFils());
    SignaleAvecValeurs(dependant, v, c);
}
