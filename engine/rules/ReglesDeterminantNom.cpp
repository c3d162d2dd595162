// The rule on every link of function 110 («détermine …») between a noun
// group N (the governor) and its determiner D: the choice of the
// determiner («des» before an adjective, «des autres», «différend», a word
// used as a common noun, two possessives, «la plupart», «certain»), the
// nouns of an indefinite adjective and the adjectives used without their
// complement, and in the middle the number and gender agreement of the pair
// (AccordDeterminantNom.h). A step that ends the rule returns.

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/SignaleValeurs.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/SignalementDesaccord.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/AccordDeterminantNom.h"
#include "engine/rules/AccordsAVerifier.h"
#include "engine/rules/TestsLexiesEtLiens.h"
#include "engine/rules/donnees/DeterminantNom.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

using outils_noeud::ATrait;
using outils_noeud::ATraitSemantique;
using outils_noeud::AvecNoyaux;
using outils_noeud::CommeCoordination;
using outils_noeud::Contigus;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::FilsDroit;
using outils_noeud::FilsGauche;

namespace {

// The fixed reading of the definite article, in the form of a determiner.
constexpr int kMotLe = 3;
constexpr uint16_t kFormeDeterminant = 53;

const void* D(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// --- The readings the agreement leaves alone: another analysis is the
// likely one there, and silence beats a correction made on a wrong one.

// A word written in capitals past its first letter: an acronym («GNU»), a
// name in mixed case («TeX», read «tes»).
bool EnCapitales(SArbre* n)
{
    const uint8_t casse = n->DonneNoyau()->DonneCasse();
    return casse == 2 || casse == 4;
}

bool EstNomDeMemeNombre(Mot* mot, void* nombre)
{
    return mot != nullptr && mot->EstCategorie(45, false) &&
           (mot->DonneNombre() & *static_cast<const uint16_t*>(nombre)) != 0;
}

bool EstNomDeMemeGenre(Mot* mot, void* genre)
{
    return mot != nullptr && mot->EstCategorie(45, false) &&
           (mot->DonneGenre() & *static_cast<const uint16_t*>(genre)) != 0;
}

// An adverb or adjective reading of the written noun (the argument). A
// reading the lexical stage guessed by lengthening the written word
// («paquet» read as a form of «paqueter») carries its own remark and a
// longer form: it tells nothing of the noun's gender. A guess of another
// spelling («socket», «coquet») still makes the pair doubtful.
bool EstAdverbeOuAdjectifDuMot(Mot* mot, void* nom)
{
    if (mot == nullptr || !(mot->EstCategorie(35, false) || mot->EstCategorie(51, false))) return false;
    const char* forme = mot->DonneForme();
    const char* ecrite = static_cast<Mot*>(nom)->DonneForme();
    if (forme == nullptr || ecrite == nullptr || mot->CompteDetections(false) == 0) return true;
    const std::size_t longueur = std::strlen(ecrite);
    return !(std::strlen(forme) > longueur && std::strncmp(forme, ecrite, longueur) == 0);
}

// A common noun as the text writes it (no spelling distance, no reading
// laid for a confusion or a variant) of the gender given.
bool EstNomEcritDeGenre(Mot* mot, void* genre)
{
    if (mot == nullptr || !mot->EstCategorie(45, false) || mot->DonneEcart() != 0 || mot->ADrapeauAnalyse1())
        return false;
    if (const uint8_t niveau = mot->DonneNiveau(); niveau >= 1 && niveau <= 4) return false;
    return mot->DonneGenreFige() == *static_cast<const uint16_t*>(genre);
}

// The same, unless the reading is an adjective as the text writes it (the
// noun's own form, no spelling guess, no remark of its own) of the written
// noun's own gender, a single one, before a common noun of that gender:
// the word is then the noun or that noun's epithet, both ask a determiner
// of that gender, and the one that disagrees is wrong either way («le
// bonne section»). A guess («socket» read as «coquet») still makes the
// pair doubtful, and so does the adjective that ends its group («c’est le
// meilleure»: the neutral «le» of a degree) or that a word separates from
// the determiner (GenreDouteux: «le plus chère»).
bool EstAdverbeOuAdjectifDAutreGenre(Mot* mot, void* nom)
{
    if (!EstAdverbeOuAdjectifDuMot(mot, nom)) return false;
    Mot* ecrit = static_cast<Mot*>(nom);
    uint16_t genre = ecrit->DonneGenreFige();
    const char* forme = mot->DonneForme();
    const char* formeNom = ecrit->DonneForme();
    const bool telQuEcrit = mot->DonneEcart() == 0 && mot->CompteDetections(false) == 0 && forme != nullptr &&
                            formeNom != nullptr && std::strcmp(forme, formeNom) == 0;
    return !(telQuEcrit && mot->EstCategorie(51, false) && (genre == 1 || genre == 2) &&
             mot->DonneGenreFige() == genre && ecrit->ChercheMotSuivant(&EstNomEcritDeGenre, &genre) != nullptr);
}

bool EstAutreQueNom(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && !mot->EstCategorie(45, false);
}

bool EstConjointSansDeterminantPropre(SArbre* c)
{
    return c != nullptr && EstCategorie(c, 45) && FilsGauche(c, fonction::determinant) == nullptr &&
           !c->AAutreLectureMemeEtendue(&EstAutreQueNom, nullptr);
}

bool EstMotCardinal(Mot* mot, void* /*argument*/)
{
    if (mot == nullptr) return false;
    const uint16_t c = mot->DonneCategorie();
    return c == 69 || c == 70 || c == 71;
}

// A node whose word is or may be read as a cardinal.
bool EstLuCommeCardinal(SArbre* c)
{
    return c != nullptr && c->DonneNoyau() != nullptr &&
           (EstMotCardinal(c->DonneNoyau(), nullptr) || c->AAutreLectureMemeEtendue(&EstMotCardinal, nullptr));
}

// Whether the determiner is the own dependant of the conjunct the
// coordination has the focus on: the walk reaches a conjunct's links with
// the coordination standing for that conjunct, whose gender and number it
// then gives («une fichier … comme un tuyau»: «une» is «fichier»'s alone;
// «…, la paquet peut devenir…»: «la» is «paquet»'s). A later conjunct's
// determiner that may be a cardinal keeps the doubt after a conjunct that
// may be a cardinal too, the end of a number («vingt et un ans»), not
// after a noun («un fichier … comme une tuyau», «un chat et un
// partition»); and so does a coordination of one conjunct after a cardinal
// (a piece that starts with the conjunction of a number: «vingt | et un
// ans»).
bool EstDeterminantDuConjointCourant(Coordonnant* k, SArbre* d)
{
    if (k->DonneIndiceCoordonne() != 0 && EstLuCommeCardinal(d) &&
        (k->DonneCoordonnePrecedent() == nullptr || EstLuCommeCardinal(k->DonneCoordonnePrecedent())))
        return false;
    if (k->DonneNbCoordonnes() < 2 && k->ChercheMotPrecedent(&EstMotCardinal, nullptr) != nullptr) return false;
    SArbre* c = k->DonneCoordonneCourant();
    if (c == nullptr || c == k) return false;
    const typFils* fils = c->DonneEntrees();
    for (int i = 0; fils != nullptr && i < c->DonneNbFils(); ++i)
        if (fils[i].monFils == d) return fils[i].maFonction == fonction::determinant;
    return false;
}

// Coordinated nouns that do not all stand under the shared determiner (one
// has its own, is no noun, or may be read otherwise: «votre écran et être
// perdue», «une adresse et est suivie», «des données et leur partage»). A
// conjunct's own determiner is no shared one.
bool EstCoordinationHorsDeterminant(SArbre* n, SArbre* d)
{
    Coordonnant* k = CommeCoordination(n);
    return k != nullptr && !EstDeterminantDuConjointCourant(k, d) &&
           !k->TousCoordonnesSatisfont(&EstConjointSansDeterminantPropre);
}

bool AccordDouteux(SArbre* n, SArbre* d)
{
    return EnCapitales(n) || EnCapitales(d) || EstCoordinationHorsDeterminant(n, d);
}

// The noun whose other readings tell a doubtful pair: the conjunct the walk
// stands on when the noun is a coordination.
SArbre* NomLu(SArbre* n)
{
    Coordonnant* k = CommeCoordination(n);
    if (k == nullptr) return n;
    SArbre* c = k->DonneCoordonneCourant();
    return c != nullptr && c != k && c->DonneNoyau() != nullptr ? c : n;
}

// Another noun of the same span agrees with the determiner in number
// («une fois»: «fois», not the plural of «foi»).
bool NombreDouteux(SArbre* n, SArbre* d)
{
    uint16_t nombre = d->DonneNombre();
    return AccordDouteux(n, d) || (nombre != 0 && NomLu(n)->AAutreLectureMemeEtendue(&EstNomDeMemeNombre, &nombre));
}

struct NomEtGenre {
    const char* forme;
    uint16_t genre;
};

bool EstDeterminantDeGenre(Mot* mot, void* argument)
{
    return mot != nullptr && MotEstDeterminant(mot) &&
           (mot->DonneGenre() & static_cast<const NomEtGenre*>(argument)->genre) != 0;
}

bool EstNomApresDeterminantDeGenre(Mot* mot, void* argument)
{
    const char* forme = mot != nullptr ? mot->DonneForme() : nullptr;
    return forme != nullptr && std::strcmp(forme, static_cast<const NomEtGenre*>(argument)->forme) == 0 &&
           mot->ChercheMotPrecedent(&EstDeterminantDeGenre, argument) != nullptr;
}

// The sentence writes the same noun earlier after a determiner of d's
// gender: the text keeps to its own gender for that noun, whatever the
// dictionary gives («la socket Internet (« Internet socket ») et la socket
// du domaine UNIX»).
bool GenreDejaEcritDansLaPhrase(SArbre* m, SArbre* d)
{
    const char* forme = m->DonneNoyau() != nullptr ? m->DonneNoyau()->DonneForme() : nullptr;
    if (forme == nullptr || d->DonneGenre() == 0) return false;
    NomEtGenre cherche{forme, d->DonneGenre()};
    return d->ChercheMotAvant(&EstNomApresDeterminantDeGenre, &cherche) != nullptr;
}

bool EstVerbeFiniLu(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstVerbeFini();
}

bool EstDeterminantLu(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && MotEstDeterminant(mot);
}

bool EstNomApresDeterminant(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(45, false) && mot->ChercheMotPrecedent(&EstDeterminantLu, nullptr);
}

// «un programme le copie»: «le», «la» or «les» right after a noun that a
// determiner introduces, before a word that may be a finite verb, reads as
// well as the object pronoun between a subject and its verb; a gender that
// disagrees there tells no determiner's error. What it admits needs all
// three readings in the text: after a verb («il lit la fichier») or before
// a word that is no verb («un programme la fichier»), the pair is checked.
bool ArticleLisibleCommePronomObjet(SArbre* n, SArbre* d)
{
    Mot* article = d->DonneNoyau();
    if (article == nullptr || !Contigus(d, n) ||
        !(article->EstForme("le") || article->EstForme("la") || article->EstForme("les")))
        return false;
    return n->AAutreLectureMemeEtendue(&EstVerbeFiniLu, nullptr) &&
           article->ChercheMotPrecedent(&EstNomApresDeterminant, nullptr) != nullptr;
}

// The same for the gender, or the word may be read as an adverb or an
// adjective («la plus rapide», «sa propre manière»), or the determiner as
// an object pronoun before a verb (ArticleLisibleCommePronomObjet).
bool GenreDouteux(SArbre* n, SArbre* d)
{
    uint16_t genre = d->DonneGenre();
    SArbre* m = NomLu(n);
    // «est» read as the cardinal point after a determiner of the other
    // gender is the verb «être» («Quelle est la date ?», «je crois quelle
    // est partie»): no noun group whose determiner to correct.
    const Mot* noyau = m->DonneNoyau();
    if (noyau != nullptr && (noyau->EstForme("est") || noyau->EstForme("Est"))) return true;
    return AccordDouteux(n, d) || (genre != 0 && m->AAutreLectureMemeEtendue(&EstNomDeMemeGenre, &genre)) ||
           m->AAutreLectureMemeEtendue(Contigus(d, m) ? &EstAdverbeOuAdjectifDAutreGenre : &EstAdverbeOuAdjectifDuMot,
                                       m->DonneNoyau()) ||
           GenreDejaEcritDansLaPhrase(m, d) || ArticleLisibleCommePronomObjet(m, d);
}

bool PermetElisionMot(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->PermetElision();
}

bool EstNomSans1224(Mot* mot, void* /*argument*/)
{
    return mot != nullptr && mot->EstCategorie(45, false) && !mot->ATrait(1224);
}

// A coordination that has its determiner but no epithet of its own or
// shared, and whose conjunct under examination is not the first.
bool EstCoordinationSansEpitheteAuDela(SArbre* n)
{
    Coordonnant* k = CommeCoordination(n);
    if (k == nullptr) return false;
    bool marque = false;
    if (k->DonneFilsDeFonctionAvantCoordonnes(fonction::determinant, &marque) == nullptr) return false;
    if (k->DonneFilsDeFonctionAvantCoordonnes(138, &marque) != nullptr) return false;
    return k->DonneIndiceCoordonne() != 0;
}

// «des» before an adjective, «des autres».
void VerifieDesDevantAdjectif(SArbre* n, SArbre* d)
{
    if (!EstDeterminantATrait1064EtNombre(d, 2)) return;
    SArbre* a = FilsGauche(n, 138);
    typContexte c;
    if (EstLexie(n, lexie::autreNom) && Contigus(d, n)) {
        if (!PermetReglesNiveau1Strict()) return;
        ComposeDesAutresPronom(c);
        SignaleAvecValeurs(d, kDesAutresPronom, c);
        return;
    }
    if (a == nullptr || a->DonneNoyau() == nullptr || EstCoordinationSansEpitheteAuDela(n) ||
        (!PermetReglesNiveau1() && EstLexie(a, 946)))
        return;
    if (EstLexie(a, lexie::autreAdjectif) && Contigus(d, a) && PermetReglesNiveau1Strict()) {
        ComposeDAutresNom(c, D(n));
        SignaleAvecValeurs(d, kDAutresNom, c);
        return;
    }
    const bool elision = d->ChercheMotSuivant(&PermetElisionMot, nullptr) != nullptr;
    ComposeDeDevantAdjectif(c, elision ? "d’"_mr : "de ", D(a), D(n), D(a), D(n));
    SignaleAvecValeurs(d, kDeDevantAdjectif, c);
}

// An adjective or a participle heading a determined group.
void VerifieAdjectifDetermine(SArbre* n)
{
    if (!(EstCategorie(n, 51) || EstCategorie(n, 208)) || FilsGauche(n, 18) != nullptr || DeClasse(n, 602)) return;
    typContexte c;
    if (EstLexie(n, lexie::different) && n->DonneGenre() == 1) {
        ComposeDifferend(c, D(n));
        SignaleAvecValeurs(n, kDifferend, c);
        return;
    }
    if (ATraitSemantique(n, 1547) || ATrait(n, 1005) || EstLexie(n, 981) ||
        n->AAutreLectureMemeEtendue(&EstNomSans1224, nullptr) || n->DonneCategorie() == 260)
        return;
    ComposeEmployeCommeNomCommun(c, D(n));
    SignaleAvecValeurs(n, kEmployeCommeNomCommun, c);
}

void Pluriel(SArbre* n)
{
    AccordeEnNombre(n, 2, false);
}

// An indefinite adjective before a noun with the participle of lexeme 545.
void VerifieExpressionAvecParticipe(SArbre* n, SArbre* d)
{
    SArbre* x = FilsDroit(n, 137);
    if (!EstCategorie(d, 63) || !NomAvecParticipeLexie545(n) || x == nullptr || x->DonneNoyau() == nullptr) return;
    if (n->DonneNombre() == 3) Pluriel(n);
    const uint16_t nd = d->DonneNombre();
    const uint16_t nn = n->DonneNombre();
    const uint16_t nx = x->DonneNombre();
    if (nd == nn && nn == nx) {
        if (nn != 1) return;
        Pluriel(n);
        typContexte c;
        ComposePlurielDansExpression(c, D(n));
        SignaleAvecValeurs(n, kPlurielDansExpression, c);
        Pluriel(d);
        SignaleDesaccord(d, n, 0, 27, 55, 381);
        return;
    }
    if (nd == 2 && nn == 2) return;
    if (nd == 1 && nn == 1) {
        Pluriel(d);
        SignaleDesaccord(d, x, 0, 27, 55, 381);
        Pluriel(n);
        SignaleDesaccord(n, x, 0, 27, 55, 381);
    } else if (nn == 2 && nd == 1) {
        Pluriel(d);
        SignaleDesaccord(d, n, 0, 27, 55, 381);
    } else if (nd == 2 && nn == 1) {
        Pluriel(n);
        SignaleDesaccord(n, d, 0, 27, 55, 381);
    }
}

// An adjective that usually takes a complement, used without one.
void VerifieAdjectifSansComplement(SArbre* n)
{
    if (!DeClasse(n, 602) || !EstCategorie(n, 51) || !ATrait(n, 990)) return;
    if (n->DonneNoyau()->ExisteAutreLectureDeCategorie(208)) return;
    if (FilsDroit(n, 82) != nullptr || FilsDroit(n, 84) != nullptr) return;
    typContexte c;
    ComposeAdjectifSansComplement(c, D(n));
    SignaleAvecValeurs(n, kAdjectifSansComplement, c);
}

// A possessive determiner before a possessive pronoun of the same person:
// the definite article proposed.
void VerifieDeuxPossessifs(SArbre* n, SArbre* d)
{
    if (!SontPossessifsDeMemePersonne(d, n)) return;
    // Without the fixed reading the detection proposes nothing.
    if (Mot* le = d->DonneNoyau()->RemplaceParMotEternel(kMotLe, kFormeDeterminant)) d->MetsNoyau(le);
    typContexte c;
    ComposeDeuxPossessifs(c);
    SignaleAvecValeurs(d, kDeuxPossessifs, c);
}

void VerifieLaPlupart(SArbre* n, SArbre* d)
{
    if (!EstLaPlupartAvecComplementSingulier(n, d)) return;
    SArbre* p = FilsGauche(d, 120);
    if (p == nullptr || p->DonneNoyau() == nullptr) return;
    typContexte c;
    ComposeLaPlupartSingulier(c, D(p));
    SignaleAvecValeurs(p, kLaPlupartSingulier, c);
}

// «certain» where «certains» is meant.
void VerifieCertainPourCertains(SArbre* n, SArbre* d)
{
    if (!EstLexie(d, lexie::quelqueDeterminant) || d->DonneNombre() != 1) return;
    if ((n->DonneNombre() & 1) == 0 || !n->EstNombreVariable() || EstLexie(n, lexie::temps)) return;
    if (n->DonneCategorie() == 239 || n->DonneCategorie() == 247) return;
    if (EstLexie(n, lexie::chose) && Contigus(d, n)) return;
    // «quelque part»: a word that may be read otherwise («il part») is no
    // noun «certain» could be meant before.
    if (n->AAutreLectureMemeEtendue(&EstAutreQueNom, nullptr)) return;
    if (SArbre* s = FilsDroit(n, 248); s != nullptr && (s->DonneModes() & 2) != 0) return;
    if (SArbre* r = FilsDroit(n, 87); r != nullptr && EstLexie185SubjonctifAvecSujet122(r)) return;
    const bool feminin = n->DonneGenre() == 2;
    typContexte c;
    ComposeCertainPourCertains(c, feminin ? "une" : "un", D(n), D(d), feminin ? "certaines." : "certains.");
    SignaleAvecValeurs(d, kCertainPourCertains, c);
}

}  // namespace

void VerifieDeterminantNom(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* dependant, uint8_t passe)
{
    SArbre* n = gouverneur;
    SArbre* d = dependant;
    if (lien == nullptr || !AvecNoyaux(n, d)) return;
    // 1.
    if (EstLexie926OuAutreLecture131(n, passe != 0)) return;
    // 2-4.
    VerifieDesDevantAdjectif(n, d);
    VerifieAdjectifDetermine(n);
    VerifieExpressionAvecParticipe(n, d);
    // 5.
    if (EstCategorie(FilsGauche(n, 222), 151)) return;
    // 6.
    if (ATrait(n, 1183) && !ATrait(n, 1184) && d->DonneCategorie() == 71 && d->SansFilsSignificatif(false) &&
        Contigus(d, n)) {
        AppliquePourcentagePoidsDernierNoeud(nullptr, lien->monPrecedent != nullptr ? lien->monPrecedent : lien,
                                             passe != 0 ? 50 : 0);
        return;
    }
    // 7.
    const uint16_t fonctionNom = lien->monPrecedent != nullptr ? lien->monPrecedent->maFonction : 0;
    if (!AccordDeterminantEstAVerifier(n, d, fonctionNom)) return;
    // 8. Only the root of the link's path is weighed.
    const typLien racine{nullptr, lien->DonneRacine()->monNoeud, 0, 0};
    const typLien lienDeterminant{&racine, d, lien->maFonction, lien->mesDrapeaux};
    EliminePourGenreIncompatible(n, d, &lienDeterminant);
    // 9-10.
    VerifieAdjectifSansComplement(n);
    VerifieDeuxPossessifs(n, d);
    // 11. A pair on a doubtful reading is left as it is.
    AccordDeterminantNom etat;
    if (!NombreDouteux(n, d) && AccordeNombreDeLaPaire(n, d, lien, passe, etat)) return;
    // 12.
    VerifieLaPlupart(n, d);
    // 13.
    if (!GenreDouteux(n, d) && AccordeGenreDeLaPaire(n, d, lien, etat)) return;
    SignaleAccordDeLaPaire(n, d, lien, etat);
    // 14.
    VerifieCertainPourCertains(n, d);
}
