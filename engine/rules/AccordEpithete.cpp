// The rule keyed by function that makes an epithet A agree with its noun N
// (functions 137 and 138, and 79, 132, 157 and 260): the exempt and
// weighted cases, the agreement with the noun or with a determiner that may
// take the other gender, the redundancies, the commas around a word beside a
// personal pronoun, the usage notes of a few words by their place, and the
// message of a disagreement.

#include <cstring>

#include "engine/diagnostics/LiensDeCadre.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsConditionsRegles.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/AccordAdjectifNom.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/NombreApresQuantite.h"
#include "engine/rules/OutilsAccordAdjectif.h"
#include "engine/rules/PleonasmeParPaires.h"
#include "engine/rules/PleonasmesAdverbe.h"
#include "engine/rules/PonderationsDeterminantEpithete.h"
#include "engine/rules/RedondancesEtExpressions.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/EpithetesAttributs.h"
#include "engine/rules/donnees/NomsComplements.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using outils_accord_adjectif::Pondere;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyaux;
using outils_noeud::Contigus;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsGauche;

namespace {

// Every left child of N has function 227 or 110, one at least 227.
bool FilsGauchesDeCouleur(SArbre* n)
{
    bool couleur = false;
    const typFils* fils = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i) {
        if (!fils[i].A(typFils::kGauche)) continue;
        if (fils[i].maFonction == 227)
            couleur = true;
        else if (fils[i].maFonction != fonction::determinant)
            return false;
    }
    return couleur;
}

// N of open gender has, beside A, another epithet of a fixed gender other
// than A's: which of the two is wrong cannot be told from N (often the
// first is the head of a noun phrase the analysis took for an epithet,
// «leurs détenteurs respectives»), so N's gender is not settled from A and
// the final walk's agreement decides as it would without this rule.
bool AutreEpitheteDeGenreContraire(SArbre* n, SArbre* a)
{
    if (n->DonneGenre() != 3) return false;
    const uint16_t ga = a->DonneGenre();
    const typFils* fils = n->DonneEntrees();
    for (int i = 0; i < n->DonneNbFils(); ++i) {
        SArbre* e = fils[i].monFils;
        if (e == a || fils[i].maFonction != 137 || e == nullptr) continue;
        const uint16_t g = e->DonneGenre();
        if ((g == 1 || g == 2) && g != ga) return true;
    }
    return false;
}

// A reading of the word as the text writes it (no distance from the text)
// as a common noun.
bool EstLectureNomCommune(Mot* m, void* /*argument*/)
{
    return m != nullptr && m->DonneCategorie() == 45 && m->DonneEcart() == 0;
}

// The lemma is one of the nouns that writers set after another noun as its
// complement (donnees/noms-complements.table).
bool EstNomComplementConnu(Mot* m)
{
    char lemme[Mot::kTailleTamponTexte] = {0};
    if (m == nullptr || m->DonneFormeCanonique(0, lemme) == nullptr) return false;
    for (int i = 0; i < kNbLignesNomsComplements; ++i)
        if (std::strcmp(NomsComplements[i].lemme, lemme) == 0) return true;
    return false;
}

// A taken after N (link 137) is a noun set right after N as its complement
// without a preposition («l'interface utilisateur», «les comptes client»,
// «les fichiers source»): then its gender is its own and its singular the
// invariable complement's, and a disagreement with N proves nothing. It is
// one when A comes right after N's word, A's word as written reads as a
// common noun, and either the analysis takes that noun itself (no adjective
// reading) or its lemma is a known complement noun; and its noun is singular
// (or invariable) or of N's number. A plural after a singular N («une maison blanches», «un
// fichier sources») stays a disagreement, and an adjective that is not a
// known complement noun («les fenêtres ouvert», «des chemises blanc») is
// judged as an adjective.
bool EstNomComplementSansPreposition(SArbre* n, SArbre* a, uint16_t fonction)
{
    if (fonction != 137 || !Contigus(n, a)) return false;
    Mot* m = a->DonneNoyau();
    Mot* nom = EstLectureNomCommune(m, nullptr) ? m : m->ChercheAutreLecture(&EstLectureNomCommune, nullptr);
    if (nom == nullptr || nom->DonneDebut() != m->DonneDebut() || nom->DonneFin() != m->DonneFin()) return false;
    if (nom != m && !EstNomComplementConnu(m) && !EstNomComplementConnu(nom)) return false;
    const uint16_t nombre = nom->DonneNombreFige();
    return (nombre & 1) != 0 || nombre == n->DonneNombre();
}

// The pleonasms of a word qualifying N by the link's function.
void VerifiePleonasmesSelonFonction(SArbre* n, const typCadreNoeud* lien)
{
    if (lien->maFonction == 137) VerifiePleonasmeLexie945Ou743(n, lien);
    if (lien->maFonction == 138) VerifiePleonasmeLexie946(n, lien);
}

void Signale(SArbre* noeud, const ValeursDetection& v, typContexte& c)
{
    SignaleAvecValeurs(noeud, v, c);
}

// The usage notes of A by its place before or after N.
void VerifieEmploiSelonPlace(SArbre* n, SArbre* a)
{
    typContexte c;
    if (!SArbre::Precede(n, a)) {
        SArbre* t = FilsGauche(n, fonction::determinant);
        if (EstLexie(a, lexie::honorable) &&
            (EstLexie(n, lexie::ministre) || EstLexie(n, 602) || EstCategorie(n, 68)) && ATrait(t, 1066) &&
            Contigus(t, a)) {
            ComposeHonorableCalque(c);
            Signale(a, kHonorableCalque, c);
        }
        return;
    }
    if (NoyauATrait1082(a) && !a->EstDetache()) {
        ComposeEpitheteApresNomSoutenue(c, a->DonneNoeudDesFils());
        Signale(a, kEpitheteApresNomSoutenue, c);
    }
    if (EstLexie(a, lexie::metropolitain) && EstCategorie(n, 68) && ATraitSemantique(n, 1524)) {
        typContexte m;
        ComposeMetropolitainNomDeVille(m, a->DonneNoeudDesFils());
        Signale(a, kMetropolitainNomDeVille, m);
    }
    if (EstLexie(n, 966) && (EstLexie(a, 1088) || EstLexie(a, 879) || EstLexie(a, 971) || EstLexie(a, 864))) {
        n->DonneNoyau()->RemplaceParMotEternel(280, 45);
        typContexte m;
        ComposePoleAccentCirconflexe(m);
        Signale(n, kPoleAccentCirconflexe, m);
    }
    if (EstLexie(n, lexie::catastrophe) && EstLexie(a, lexie::humanitaire)) {
        typContexte m;
        ComposeHumanitaireAvecNom(m, a->DonneNoeudDesFils(), n->DonneNoeudDesFils());
        Signale(a, kHumanitaireAvecNom, m);
    }
}

// The message of a disagreement of A with N.
void SignaleDesaccordEpithete(SArbre* n, SArbre* a, const typCadreNoeud* lien, bool genre, bool nombre)
{
    if (n->DonneNoyau()->AAutreLectureLexie(488)) Pondere(lien->monPrecedent != nullptr ? lien->monPrecedent : lien, 0);
    if (a->DonneCategorie() == 521) {
        SignaleReferenceAuNom(n, a, lien);
    } else if (NoyauEstLexie532Ou639(a)) {
        SignaleAccordTel(n, a, lien);
    } else if (a->DonneCategorie() == 367) {
        SignaleAccordGenreNombreAvecMot(n, a, lien);
    } else if (EstLexie(a, 1115)) {
        SignaleAccordTelQuel(n, a, lien);
    } else if (EstLexie(a, 660)) {
        typContexte c;
        ComposeEpitheteGenreSeulement(c, a->DonneNoeudDesFils(), n->DonneNoeudDesFils());
        Signale(a, kEpitheteGenreSeulement, c);
    } else {
        uint16_t categorie = 346;
        ChoisitCategorieDesaccordEpithete(n, a, lien, genre, nombre, categorie);
        SignaleDesaccord(a, n, genre ? 1 : 0, 70, 40, categorie);
    }
}

}  // namespace

void VerifieAccordEpithete(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    SArbre* n = gouverneur;
    SArbre* a = dependant;
    if (lien == nullptr || !AvecNoyaux(n, a)) return;
    const bool p = passe != 0;
    const uint16_t f = lien->maFonction;
    const LiensDeCadre liens(lien);
    const typLien* l = liens.DonneLien();
    // 1-3.
    if (!p && EstLexie(n, 926)) return;
    if (!AccordEpitheteEstAVerifier(l, a, n, p)) return;
    if (f == 79 && a->DonneCategorie() != 208) return;
    // 4.
    bool rejette = false;
    PondereLienEpithete(lien, n, a, p, rejette);
    if (rejette) {
        Pondere(lien, 0);
        return;
    }
    bool nombre = false;
    bool genre = false;
    bool emploiSelonPlace = true;
    // 6. Hours and the like.
    if ((EstCategorie(n, 90) || NoyauEstLexie726OuATrait1416(n)) && f == 137 && ATrait(a, 2033)) {
        if (a->DonneGenre() == 1 && a->DonneNombre() == 1) return;
        VerifieAccordAdjectifNom(a, n, lien, true, nombre, genre);
        emploiSelonPlace = false;
    } else if ((lien->mesDrapeaux & 4) != 0 && !EstToutCeQuIlYADe(a)) {
        // 7. A marked link.
        VerifieAccordAdjectifNom(a, n, lien, true, nombre, genre);
        VerifieRedondanceTrait1453DuLien(lien);
        VerifiePleonasmeParPaires(n, lien);
        VerifiePleonasmesSelonFonction(n, lien);
        emploiSelonPlace = false;
    } else {
        // 8.
        if (EstLexie(a, 1082) && EstCategorie(n, 113) && AMarque(a, (1ULL << 20) | (1ULL << 21)))
            SignaleVirgulesAutourDeMot(a);
        // 9.
        SArbre* t = FilsGauche(n, fonction::determinant);
        if (EstPrecedeDeLexie475Ou755(n, a, false)) {
            VerifieNombreDansInterjection(n, a);
            VerifieAccordEnNombre(a, n, true, nombre);
            VerifieGenresCompatibles(a, n, true, genre);
        } else {
            if (EstLexie686AvantDeterminant(l, n)) {
                SignaleFeuInvariable(a);
                return;
            }
            if (f == 132 && (EstCategorie(a, 1) ||
                             (EstCategorie(a, 45) &&
                              a->AAutreLectureMemeEtendue(&Rappel<MotEstInterjectionSemantique1665>, nullptr))))
                return;
            SArbre* referent = n;
            if (f == 157) {
                const CheminParcours chemin(lien);
                referent = DonneSujetDuLien(chemin.DonneMaillon());
            } else if (t != nullptr && t->DonneNoyau() != nullptr &&
                       (GenreDeterminantPeutDifferer(n, t) || GenreNomPropreAccepteDeterminant(n, t))) {
                referent = t;
            }
            if (referent != nullptr && referent->DonneNoyau() != nullptr && !AutreEpitheteDeGenreContraire(n, a))
                VerifieAccordAdjectifNom(a, referent, lien, true, nombre, genre);
        }
        // 10.
        if (EstLexie(n, 563) && ATraitSemantique(a, 1547) && FilsGauchesDeCouleur(n) &&
            (t == nullptr || NoyauATrait1066EtNombre(t, 1))) {
            SignaleCouleurRedondante(n, a);
        } else {
            VerifiePleonasmesSelonFonction(n, lien);
            VerifiePleonasmeParPaires(n, lien);
            VerifieRedondanceTrait1453DuLien(lien);
        }
        // 11.
        SArbre* e = FilsGauche(a, fonction::determinant);
        if (e != nullptr && AccordDeterminantEstAVerifier(a, e, 137)) CopieGenreNombreEtSignale(a, e);
    }
    // 12.
    if (emploiSelonPlace) VerifieEmploiSelonPlace(n, a);
    // 13.
    if (!nombre && !genre) return;
    // A noun complement is no epithet to disagree.
    if (EstNomComplementSansPreposition(n, a, f)) return;
    SignaleDesaccordEpithete(n, a, lien, genre, nombre);
    PenaliseAnalyseSelonGenres(l, n, a, p, genre, nombre);
}
