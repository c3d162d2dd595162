// The combination analysis of one dependency: the record of the pair, its
// look-up among the analyser's records of the sentence or its scoring
// against the combinations data, and the filing of the result.

#include "engine/parse/CombinaisonsPaire.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "base/containers/Liste.h"
#include "engine/lexicon/Installations.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/CombinaisonsMot.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

using combi2::CombiAnalyse;

namespace {

// Both pointers are borrowed: an installer stores the address alone, so the installed object must
// outlive its use here. Null means nothing is installed, and each getter then gives its fallback.
std::atomic<const TestsCombinaisons*> gTests{nullptr};
std::atomic<const combi2::DonneesCombi*> gDonnees{nullptr};
// What the getter hands out when no tests are installed, so callers get a reference in every case.
// They still check each hook for null before calling it, and a missing hook counts as a test that
// fails.
const TestsCombinaisons kTestsNeutres{};

// Accepts 4, 10 and 12 to 17; 11 is left out on purpose of the two ranges, so 10 and 12 pass but
// 11 does not.
bool EstCategorieGeneriqueEntre(uint16_t c)
{
    return c == 4 || c == 10 || (c >= 12 && c <= 17);
}

}  // namespace

void InstalleTestsCombinaisons(const TestsCombinaisons* tests)
{
    NoteInstallation("InstalleTestsCombinaisons", tests != nullptr);
    // The release store pairs with the acquire load of the getter: a thread that sees the new
    // pointer also sees the tables written before it was installed.
    gTests.store(tests, std::memory_order_release);
}

const TestsCombinaisons& DonneTestsCombinaisons()
{
    // Loaded once into a local, so the null test and the dereference concern the same pointer even
    // if another thread installs in between.
    const TestsCombinaisons* t = gTests.load(std::memory_order_acquire);
    return t != nullptr ? *t : kTestsNeutres;
}

void InstalleDonneesCombinaisons(const combi2::DonneesCombi* donnees)
{
    NoteInstallation("InstalleDonneesCombinaisons", donnees != nullptr);
    gDonnees.store(donnees, std::memory_order_release);
}

const combi2::DonneesCombi* DonneDonneesCombinaisons()
{
    const combi2::DonneesCombi* d = gDonnees.load(std::memory_order_acquire);
    // With nothing installed the lexicon's own data serve. That result may be null too, which is
    // why EstCombinable and ScoreCombinaison test it before use.
    return d != nullptr ? d : combi2::DonneDonneesCombi();
}

// Both nodes must be non-null, as their heads are read at once. The governor fills the roles
// `premier` and B, the dependant `second` and A; a caller that later replaces `premier` has to
// replace `motB` with it, since ConstruisRecord compares the two to tell the sides apart.
typContextePaire ContextePaire(SArbre* gov, SArbre* dep, uint16_t fonction, bool voisin, uint16_t drapeaux)
{
    typContextePaire c;
    c.gouverneur = c.noeudB = gov;
    c.dependant = c.noeudA = dep;
    c.premier = c.motB = gov->DonneNoyau();
    c.second = c.motA = dep->DonneNoyau();
    c.fonction = fonction;
    c.voisinCooccurrence = voisin;
    c.drapeauxEntree = drapeaux;
    return c;
}

// ---------------------------------------------------------------------------
// Codes

uint16_t DonneRelationCombinaison(uint16_t f, SArbre* noeud, uint16_t second, uint16_t premier, Mot* mot)
{
    // Several tree functions fold into one relation, so their pairs are compared under one code:
    // 54, 52 with a second word of category 35, and 23 with a first word of category 151 all give
    // 59. A code without a case passes through unchanged.
    switch (f) {
        case 15:
        case 192: return 82;
        case 23: return premier == 151 ? 59 : 23;
        case 45:
        case 46: return premier == 45 ? 137 : 45;
        case 52: return second == 35 ? 59 : 57;
        case 53:
        case 58: return 77;
        case 54: return 59;
        case 55:
        case 64: return 78;
        case 76: return 74;
        case 81: return 270;
        case 124: return 85;
        case 138: return 137;
        // Without a word the class cannot be tested, and 260 stays 260.
        case 260: return mot != nullptr && EstCategorieDeClasse(mot->DonneCategorie(), 632) ? 137 : 260;
        case 267:
        // Bit 2 of the node's marks decides: set, both codes become 74; clear, or with no node,
        // both become 270, so 267 does not come out of here as itself.
        case 270: return noeud != nullptr && (noeud->DonneMarques() & 2) != 0 ? 74 : 270;
        case 272:
        case 273:
            // The tests run in this order: 45 or class 633 gives 74, then 424 or class 636 gives
            // 78, then 420 or class 634 gives 77. A category that meets none keeps the entry code,
            // so 272 stays 272.
            if (second == 45 || EstCategorieDeClasse(second, 633)) return 74;
            if (second != 424 && !EstCategorieDeClasse(second, 636))
                return second == 420 || EstCategorieDeClasse(second, 634) ? 77 : f;
            return 78;
        default: return f;
    }
}

namespace {

// Appends `texte` at `*n` when it fits with its 0 (the buffer holds
// kTailleTexteLiaison bytes); false otherwise, the buffer unchanged.
bool Ajoute(char* tampon, int* n, const char* texte)
{
    const int l = static_cast<int>(std::strlen(texte));
    if (*n + l + 1 > kTailleTexteLiaison) return false;
    // The count l + 1 copies the 0 as well, so the buffer is a closed string after each append.
    // `*n` stops on that 0, and the next append overwrites it.
    std::memcpy(tampon + *n, texte, static_cast<size_t>(l) + 1);
    *n += l;
    return true;
}

bool FinitParApostrophe(const char* tampon, int n)
{
    if (n == 0) return false;
    // Plain char may be signed; without the cast, bytes such as 0xD5 would be negative and never
    // equal the constants below.
    const unsigned char c = static_cast<unsigned char>(tampon[n - 1]);
    // Besides the ASCII apostrophe and grave accent, the Mac Roman acute accent and the two single
    // quotation marks count, since a form may be typed with any of them.
    return c == 0x27 || c == 0x60 || c == 0xAB || c == 0xD4 || c == 0xD5;
}

// A word's text cut to the longest a linking text takes.
void AjouteMot(char* tampon, int* n, const char* texte)
{
    char mot[kTailleMotLiaison + 1];
    // The cut leaves the last byte of `mot` for the 0: a longer text keeps its first
    // kTailleMotLiaison bytes.
    const size_t l = std::min<size_t>(std::strlen(texte), kTailleMotLiaison);
    std::memcpy(mot, texte, l);
    mot[l] = 0;
    Ajoute(tampon, n, mot);
}

}  // namespace

// Builds the words that link the pair and settles the relation on the way: `*relation` is both
// read and rewritten, 57 becoming 77 or 78 once the preposition is known. The caller must
// therefore file the relation after this call. The returned pointer is `tampon` itself, which must
// hold kTailleTexteLiaison bytes.
const char* DonneTexteLiaison(uint16_t* relation, SArbre* noeud, uint16_t categorie, char* tampon)
{
    // Closed first, so that the early return gives an empty text and not what the buffer held
    // before.
    tampon[0] = 0;
    // The entry value is kept apart because `*relation` changes below, while the tests on `r` must
    // still see what came in.
    const uint16_t r = *relation;
    const bool concernee =
        r == 45 || r == 57 || r == 74 || r == 77 || r == 78 || (r >= 82 && r <= 85) || r == 87 || r == 271;
    // Relation 74 takes a linking text only when the first word is of category 151; the other
    // relations of the list take one whatever that category.
    if (!concernee || (r == 74 && categorie != 151) || noeud == nullptr) return tampon;
    // 1. The preposition and its own complement.
    int n = 0;
    SArbre* prep = noeud->DonneIntroducteur();
    Mot* tete = prep != nullptr ? prep->DonneNoyau() : nullptr;
    if (tete != nullptr) {
        AjouteMot(tampon, &n, tete->DonneForme() != nullptr ? tete->DonneForme() : "");
        const TestsCombinaisons& t = DonneTestsCombinaisons();
        SArbre* fils = prep->DonneFilsDeFonction(fonction::partieDeLocution);
        // The second part of the locution is added only if the installed hook accepts the
        // preposition node; with no hook the text holds the head's form alone.
        if (fils != nullptr && fils->DonneNoyau() != nullptr && t.noeudExclu != nullptr && t.noeudExclu(prep)) {
            const int avant = n;
            if (!FinitParApostrophe(tampon, n) && !Ajoute(tampon, &n, " ")) n = avant;
            const char* f = fils->DonneNoyau()->DonneForme();
            AjouteMot(tampon, &n, f != nullptr ? f : "");
        }
        const uint16_t c = tete->DonneCategorie();
        // The category of the preposition refines the relation: 57 gives 77 with category 5 and 78
        // with category 6. An entry code of 77 also becomes 78 with category 6, whereas 78 is
        // never turned back into 77.
        if (r == 57 && c == 5) *relation = 77;
        if ((r == 57 || r == 77) && c == 6) *relation = 78;
    }
    // 2.
    if (categorie != 140 && categorie != 138) {
        // For these categories a settled relation overrides the form found: n goes back to 0 and
        // the text is rewritten from the start. A preposition of category 5 under relation 57 thus
        // leaves just the one word of relation 77, and pairs written with different forms share
        // the same text.
        if (*relation == 77) {
            n = 0;
            Ajoute(tampon, &n, "\x88");  // "à" in Mac Roman
        } else if (*relation == 78) {
            n = 0;
            Ajoute(tampon, &n, "de");
        }
        return tampon;
    }
    // 3.
    if (n > 0 && !FinitParApostrophe(tampon, n)) Ajoute(tampon, &n, " ");
    Ajoute(tampon, &n, categorie == 140 ? "\x88" : "de");
    // Only when no preposition has already decided: the small word of the category then tells 77
    // from 78.
    if (tete == nullptr && *relation == 57) *relation = categorie == 140 ? 77 : 78;
    return tampon;
}

bool NoeudExcluDeCombinaison(SArbre* noeud)
{
    if (noeud == nullptr) return false;
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    // The hook alone is not enough here: the node must also have a child of function 193. A child
    // of function 194 excludes the node by itself, with or without a hook.
    if (t.noeudExclu != nullptr && t.noeudExclu(noeud) && noeud->DonneFilsDeFonction(193) != nullptr) return true;
    return noeud->DonneFilsDeFonction(194) != nullptr;
}

bool AccordeAvecDeterminant(SArbre* noeud, Mot* lecture)
{
    // Whatever cannot be checked counts as agreeing, so a missing node, reading or head never
    // blocks a retry; the same goes for a head of any category but 45.
    if (noeud == nullptr || lecture == nullptr || noeud->DonneNoyau() == nullptr) return true;
    if (noeud->DonneNoyau()->DonneCategorie() != 45) return true;
    SArbre* det = noeud->DonneFilsDeFonction(fonction::determinant);
    // Genders are compared as bit masks, and one shared bit is enough: 3 and 1 agree, 1 and 2 do
    // not. The child of function 138 has to pass the same test as the determiner.
    if (det != nullptr && (det->DonneGenre() & lecture->DonneGenre()) == 0) return false;
    SArbre* f138 = noeud->DonneFilsDeFonction(138);
    return f138 == nullptr || (f138->DonneGenre() & lecture->DonneGenre()) != 0;
}

bool DoitEvaluerCombinaison(uint16_t fonction, SArbre* gouverneur, SArbre* fils)
{
    // The hook is asked first and can force the evaluation of any function. Function 41 is let
    // through for two lexemes of the dependant only.
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    if (t.noeudsActifs != nullptr && t.noeudsActifs(gouverneur, fils)) return true;
    if (fonction == 134 || combi2::FonctionSoumiseAuxCombinaisons(fonction)) return true;
    Mot* m = fils != nullptr ? fils->DonneNoyau() : nullptr;
    return fonction == 41 && m != nullptr && (m->EstLexie(410) || m->EstLexie(lexie::an));
}

bool EstRecordCombinaisonActif(const CombiAnalyse& a, SArbre* noeud, SArbre* autre, uint16_t fonction)
{
    // No flag is sufficient alone: each one counts only together with its own condition on the
    // node, the pair or the function.
    const uint16_t d = DrapeauxDe(a);
    Mot* tete = noeud != nullptr ? noeud->DonneNoyau() : nullptr;
    if ((d & kCombiCoordination) != 0 && tete != nullptr && tete->EstLexie(lexie::etre) &&
        noeud->DonneFilsDeFonction(fonction::attributDuSujet) != nullptr)
        return true;
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    if ((d & kCombiActive9) != 0 && t.noeudsActifs != nullptr && t.noeudsActifs(noeud, autre)) return true;
    return (d & kCombiActive13) != 0 && fonction == 267;
}

bool RecordCombinaisonConvient(uint16_t drapeaux, Mot* mot)
{
    if (mot == nullptr) return false;
    if ((drapeaux & kCombiMotExcuse) != 0 && EstCategorieGeneriqueEntre(mot->DonneCategorie())) return true;
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    // The low byte of the flags is not a set of tests here but the argument handed to the hook, so
    // the whole flag word of the record has to be passed in.
    return (drapeaux & kCombiPredicatMot) != 0 && t.predicatMot != nullptr &&
           t.predicatMot(mot, static_cast<uint8_t>(drapeaux & 0xFF));
}

// ---------------------------------------------------------------------------
// The pair

namespace {

Analyseur* AnalyseurDeLaPaire()
{
    return DonneAnalyseurCourant();
}

// Fills what depends on the two words only: side 1 is word A, side 2 word B. Categories, reference
// lexemes, values, relation and linking text are left to the caller, which must set them before
// the record is looked up or copied.
void RemplisRecord(CombiAnalyse& r, Mot* motA, Mot* motB)
{
    r.identifiant1 = static_cast<uint32_t>(motA->DonneNoLexie());
    r.identifiant2 = static_cast<uint32_t>(motB->DonneNoLexie());
    // Positions are clamped, not cast: 70000 is stored as 65535, where a bare cast would wrap to
    // 4464, and a negative position becomes 0.
    r.debut1 = static_cast<uint16_t>(std::clamp(motA->DonneDebut(), 0, 0xFFFF));
    r.fin1 = static_cast<uint16_t>(std::clamp(motA->DonneFin(), 0, 0xFFFF));
    r.debut2 = static_cast<uint16_t>(std::clamp(motB->DonneDebut(), 0, 0xFFFF));
    r.fin2 = static_cast<uint16_t>(std::clamp(motB->DonneFin(), 0, 0xFFFF));
    // Gender and number come from word B and only for an ordinary nominal; 0 in both markers
    // stands for every other kind of word.
    if (motB->EstNominalOrdinaire()) {
        r.marqueur1 = static_cast<uint8_t>(motB->DonneGenre());
        r.marqueur2 = static_cast<uint8_t>(motB->DonneNombre());
    } else {
        r.marqueur1 = r.marqueur2 = 0;
    }
    r.score = r.scoreBrut = 0;
    r.drapeaux = 0;
}

bool Compte151Relation74(const CombiAnalyse& r)
{
    // These pairs are filed like the others but kept out of the sentence's count, of the note of
    // alternatives and of the renewal of a reweighed record.
    return r.categorie1 == 151 && r.categorie2 == 151 && r.fonction == 74;
}

// Step 8: the bare candidate of an excluded pair.
void FileCandidatBrut(typContextePaire& c, typResultatCombinaison& resultat)
{
    Analyseur* a = AnalyseurDeLaPaire();
    Mot* motA = c.motA != nullptr ? c.motA : c.second;
    Mot* motB = c.motB != nullptr ? c.motB : c.premier;
    // Nothing is filed if the result already holds a record or in quick mode, so a bare candidate
    // never takes the place of a scored one.
    if (a == nullptr || motA == nullptr || motB == nullptr || resultat.analyse != nullptr || resultat.rapide) return;
    CombiAnalyse r;
    RemplisRecord(r, motA, motB);
    r.categorie1 = r.categorie2 = 0;
    r.lexie1 = r.lexie2 = 0;
    r.valeur1 = r.valeur2 = 0;
    r.fonction = 0;
    r.preposition = "";
    r.drapeaux = static_cast<int16_t>(kCombiBrute);
    // A matching record of the sentence is enough; a second one would be a duplicate.
    if (a->ChercheCombinaison(&r, false) != nullptr) return;
    bool change = false;
    // `r` lives on this function's stack, so a copy made by the analyser is filed, and the list is
    // kept only if the addition changed it.
    a->AjouteCombinaison(a->CopieCombinaison(&r, false), false, &change);
    if (change) a->RetientCombinaisons();
}

// Steps 2 to 4 of the pair: the words used (a word with trait 987 read as
// its reading of category 208), the codes and the record, whose linking
// text is written into `texte` (kTailleTexteLiaison bytes).
struct RecordPaire {
    // Because of that pointer a RecordPaire must not be copied, nor its record used once the
    // RecordPaire is gone: the text would still be read in the old buffer.
    CombiAnalyse r;  // its linking text points into `texte`
    Mot* premier = nullptr;
    Mot* second = nullptr;
    uint16_t relation = 0;
    char texte[kTailleTexteLiaison];
};

void ConstruisRecord(typContextePaire& c, uint16_t code, RecordPaire& p)
{
    CombiAnalyse& r = p.r;
    char* texte = p.texte;
    Mot* premier = c.premier;
    Mot* second = c.second;
    bool remplace = false;
    // The loop replaces the local pointers and leaves `c.premier` and `c.second` as given.
    // ChercheAutreLecturePourCombinaison relies on this: it compares the given word with the word
    // used to see that a replacement took place.
    for (Mot** m : {&premier, &second}) {
        if ((*m)->ATrait(987))
            if (Mot* l = (*m)->ChercheLectureDeCategorie(208); l != nullptr) {
                *m = l;
                remplace = true;
            }
    }
    // A replaced word makes 82 and 83 count as 57, which the preposition can then refine: 82
    // becomes 57 here, stays 57 as a relation, and ends as 78 behind a preposition of category 6.
    // `code` is a copy, so the caller's code does not move.
    if (remplace && (code == 82 || code == 83)) code = 57;
    // Left in the context for the scoring, which reads the traits and positions of the words
    // really used.
    c.premierUtilise = premier;
    c.secondUtilise = second;
    c.categoriePremier = premier->DonneCategorieAffichage();
    c.categorieSecond = second->DonneCategorieAffichage();
    // Judged on the words as given, before any replacement: comparing `motB` with the replaced
    // reading would fail and swap the two sides.
    const bool premierEstB = c.motB == nullptr || c.motB == c.premier;
    Mot* motA = premierEstB ? second : premier;
    Mot* motB = premierEstB ? premier : second;
    RemplisRecord(r, motA, motB);
    // The numbering changes meaning from here: categorie1, lexie1 and valeur1 belong to `premier`,
    // while identifiant1, debut1 and fin1 belong to word A, which is ordinarily `second`.
    r.categorie1 = c.categoriePremier;
    r.categorie2 = c.categorieSecond;
    r.lexie1 = static_cast<uint32_t>(premier->DonneNoLexieReference());
    r.lexie2 = static_cast<uint32_t>(second->DonneNoLexieReference());
    // These fields are signed, hence the lower ceiling: a start of 40000 is stored as 32767 and
    // not as a negative number.
    r.valeur1 = static_cast<int16_t>(std::clamp(premier->DonneDebut(), 0, 0x7FFF));
    r.valeur2 = static_cast<int16_t>(std::clamp(second->DonneDebut(), 0, 0x7FFF));
    // The parameters take the category of `second` before that of `premier`; both are 16-bit
    // numbers, so the compiler would not notice a swap.
    uint16_t relation = DonneRelationCombinaison(code, c.dependant, c.categorieSecond, c.categoriePremier, second);
    // Must come before the relation is stored, as the preposition may still change it.
    DonneTexteLiaison(&relation, c.dependant, c.categoriePremier, texte);
    r.fonction = relation;
    r.preposition = texte;
    p.premier = premier;
    p.second = second;
    p.relation = relation;
}

}  // namespace

// Takes a pair from exclusion to verdict: an excluded pair is filed bare, any other is looked up
// or scored, then checked against the span when a demand is pending. Verdict 1 means the pair is
// settled, 2 that its span does not fit, and 0 that no evaluation has answered yet. `*arret` tells
// the caller that no further reading needs trying.
void EvalueCombinaisonPaire(typContextePaire& c, bool* arret, typResultatCombinaison& resultat)
{
    Analyseur* a = AnalyseurDeLaPaire();
    bool arretLocal = false;
    // A caller without interest in the stop may pass null; the local stands in, starts false and
    // so lets the span check run.
    if (arret == nullptr) arret = &arretLocal;
    if (c.premier == nullptr || c.second == nullptr || a == nullptr) {
        *arret = true;
        return;
    }
    // The exclusions test the tree's own function code, before it is turned into a relation: 270
    // and 271 have to be told apart here.
    uint16_t code = c.fonction;
    // 1. Exclusion.
    const TestsCombinaisons& t = DonneTestsCombinaisons();
    Mot* teteGouv = c.gouverneur != nullptr ? c.gouverneur->DonneNoyau() : nullptr;
    // ExclutDeCombinaison gets `parcoursPaire` for the first word only. The same mark also lifts
    // the rule on "avoir" under 270, which matters for a pair built from an infinitive rather than
    // read directly off the tree.
    const bool exclue = ExclutDeCombinaison(c.premier, c.parcoursPaire, code) ||
                        ExclutDeCombinaison(c.second, false, code) || NoeudExcluDeCombinaison(c.gouverneur) ||
                        NoeudExcluDeCombinaison(c.dependant) ||
                        (code == 270 && !c.parcoursPaire && teteGouv != nullptr && teteGouv->EstLexie(lexie::avoir)) ||
                        (t.noeudExclu != nullptr && c.gouverneur != nullptr && t.noeudExclu(c.gouverneur)) ||
                        (code == 271 && teteGouv != nullptr && teteGouv->EstLexie(lexie::falloir));
    if (exclue) {
        FileCandidatBrut(c, resultat);
        *arret = true;
        // A verdict already given, such as 2, is not softened by an excluded pair.
        if (resultat.verdict == 0) resultat.verdict = 1;
        return;
    }
    // 2-4. Words used, codes and record.
    RecordPaire p;
    ConstruisRecord(c, code, p);
    CombiAnalyse& r = p.r;
    Mot* premier = p.premier;
    Mot* second = p.second;
    const uint16_t relation = p.relation;
    // 5. Look-up or scoring.
    CombiAnalyse* trouvee = nullptr;
    // The look-up is left out for a fresh analysis that holds no record yet; the pair then goes to
    // ScoreCombinaison, which does a look-up of its own before creating anything.
    if (!resultat.analyseFraiche || resultat.analyse != nullptr) trouvee = a->ChercheCombinaison(&r, resultat.rapide);
    if (trouvee != nullptr) {
        // True only when the record found is the very one the result was holding, not merely an
        // equal pair; hence the test before `analyse` is overwritten.
        if (trouvee == resultat.analyse) resultat.dejaConnue = true;
        resultat.analyse = trouvee;
    } else {
        ScoreCombinaison(c, r, resultat);
        // Runs after the first scoring because it needs that score: another reading is tried only
        // beside a positive one, and the better record stays in the result.
        ChercheAutreLecturePourCombinaison(c, code, resultat);
        const CombiAnalyse* s = resultat.analyse;
        if (s != nullptr && s->score > 0) {
            resultat.scoreePositivement = true;
            // Records flagged as outside the sentence do not count for it, even with a positive
            // score.
            if ((DrapeauxDe(*s) & kCombiHorsPhrase) == 0 && !Compte151Relation74(*s)) resultat.comptePhrase = true;
            if (c.marque) resultat.marqueContexte = true;
        }
        // Asked once, after all the variants, since each of them may have added a record.
        if (a->EstCombinaisonAjoutee()) a->RetientCombinaisons();
    }
    // 7. Result.
    const CombiAnalyse* s = resultat.analyse;
    if (s != nullptr) {
        // The mark of weakness is only ever cleared here: a score of 200 clears it, 199 leaves it
        // as it was. The best score likewise never goes down from one pair to the next.
        if (s->score >= 200.0f) resultat.faible = false;
        resultat.meilleurScore = std::max(resultat.meilleurScore, s->score);
    }
    if (s != nullptr && !*arret && (resultat.demande1 || resultat.demande2)) {
        // Each word is tested with its own category and the other word beside it; the boolean says
        // whether it is the first of the pair.
        const bool generique = EstMotGeneriquePourCombinaison(premier, c.categoriePremier, true, second, relation) ||
                               EstMotGeneriquePourCombinaison(second, c.categorieSecond, false, premier, relation);
        // A zero score is excused when one of the words is generic: the pair is accepted without a
        // span check and not held weak. Any other pair goes through the check, if `demande1` asks
        // for it.
        if (s->score != 0 || !generique) {
            if (resultat.demande1 && !a->SpanCompatibleCombinaisons(s->debut1, s->fin1, s, c.noeudA, 0)) {
                // The one exit that leaves `*arret` untouched, so the caller can still go on with
                // another reading.
                resultat.verdict = 2;
                return;
            }
            *arret = true;
        } else {
            *arret = true;
            resultat.faible = false;
        }
    } else {
        *arret = true;
    }
    if (resultat.verdict == 0) resultat.verdict = 1;
}

namespace {

// Another reading over the same span, of the same category and at least as
// heavy.
bool EstLectureVoisine(Mot* lecture, Mot* mot, void* /*argument*/)
{
    return lecture != nullptr && mot != nullptr && lecture->DonneFin() == mot->DonneFin() &&
           lecture->DonneCategorie() == mot->DonneCategorie() && lecture->DonnePoids() >= mot->DonnePoids();
}

// Scores the pair of the context as it stands; the result keeps the record
// of the higher score.
void ScoreVariante(typContextePaire& c, uint16_t code, typResultatCombinaison& resultat, uint32_t lexieB)
{
    // ScoreCombinaison overwrites the record of the result, so the earlier one is held here to be
    // put back if it was better.
    CombiAnalyse* avant = resultat.analyse;
    RecordPaire p;
    ConstruisRecord(c, code, p);
    // Changes the lexeme of side 2 alone; spans, categories and linking text remain those of the
    // reading ConstruisRecord chose.
    if (lexieB != 0) p.r.identifiant2 = lexieB;
    ScoreCombinaison(c, p.r, resultat);
    // Strictly lower: 250 after 300 brings the 300 record back, while an equal score keeps the
    // variant. The record that loses stays filed with the analyser all the same.
    if (avant != nullptr && (resultat.analyse == nullptr || resultat.analyse->score < avant->score))
        resultat.analyse = avant;
}

}  // namespace

// Retries the pair with one side changed at a time, never both, so each variant differs from the
// given pair by a single word.
void ChercheAutreLecturePourCombinaison(typContextePaire& c, uint16_t code, typResultatCombinaison& resultat)
{
    if (c.premier == nullptr || c.second == nullptr) return;
    const bool premierEstB = c.motB == nullptr || c.motB == c.premier;
    // The words scored (after the category-208 readings) and the pair as it
    // was given, restored after each retry.
    Mot* const utilises[2] = {c.premierUtilise, c.secondUtilise};
    const typContextePaire origine = c;
    for (int cote = 0; cote < 2; ++cote) {
        Mot* mot = cote == 0 ? origine.premier : origine.second;
        // Side 0 is `premier`; it is word B in the ordinary case, and side 1 is B when the caller
        // has swapped them.
        const bool estB = (cote == 0) == premierEstB;
        // This retry needs no positive score. ConstruisRecord would replace the word again, so the
        // given word's lexeme is passed separately to be written over that of the reading.
        if (estB && utilises[cote] != nullptr && utilises[cote] != mot) {
            // Word B was scored through another reading: its own lexeme too.
            ScoreVariante(c, code, resultat, static_cast<uint32_t>(mot->DonneNoLexie()));
            c = origine;
            continue;
        }
        // The score tested is that of the best record so far, so a variant of the first side that
        // succeeds also opens the search on the second.
        if (resultat.analyse == nullptr || resultat.analyse->score <= 0) continue;
        Mot* lecture = mot->ChercheAutreLectureRelative(EstLectureVoisine, nullptr);
        SArbre* noeud = cote == 0 ? origine.gouverneur : origine.dependant;
        // The agreement is checked on the node that bears the word replaced: the governor for
        // `premier`, the dependant for `second`.
        if (lecture == nullptr || !AccordeAvecDeterminant(noeud, lecture)) continue;
        if (cote == 0)
            c.premier = lecture;
        else
            c.second = lecture;
        // A or B must follow the replaced word. If `motB` kept the old word, ConstruisRecord would
        // no longer find it equal to `premier` and would exchange the sides.
        if (estB)
            c.motB = lecture;
        else
            c.motA = lecture;
        ScoreVariante(c, code, resultat, 0);
        c = origine;
    }
    c.premierUtilise = utilises[0];
    c.secondUtilise = utilises[1];
}

void EvalueCombinaisonPaireSiDemande(typContextePaire& c, bool* arret, typResultatCombinaison& resultat)
{
    // The evaluation is skipped in one case only: no demand is pending and the caller's stop is
    // already set.
    if (resultat.demande1 || resultat.demande2 || arret == nullptr || !*arret)
        EvalueCombinaisonPaire(c, arret, resultat);
}

// Leaves in the result the filed record of the pair: an existing record is reweighed if needed, a
// new one is scored by the data, weighed by the tree and added. `r` serves as the model for the
// look-up and the copy, and is not filed itself.
void ScoreCombinaison(typContextePaire& c, CombiAnalyse& r, typResultatCombinaison& resultat)
{
    Analyseur* a = AnalyseurDeLaPaire();
    if (a == nullptr) return;
    const bool rapide = resultat.rapide;
    // FacteurArbre may rewrite this through the pointer; 1 is what stands when it is not called,
    // as in quick mode.
    float reference = 1.0f;
    bool nouvelle = false, changee = false, renouvelle = false;
    bool alternatives[2] = {false, false};
    CombiAnalyse* s = a->ChercheCombinaison(&r, rapide);
    if (s != nullptr) {
        // 1. A record of the sentence: weighed again when its score fell
        // below its second score.
        if (s->scoreBrut > s->score && (DrapeauxDe(*s) & kCombiFinale) == 0) {
            const float f = FacteurArbre(c, *s, resultat, &reference, false);
            if (s->AjusteScore(f, true)) {
                changee = true;
                // Only a factor equal to the full reference renews the record for its word too; a
                // lesser one changes the score and nothing more.
                renouvelle = f == reference && !rapide && !Compte151Relation74(*s);
            }
        }
    } else {
        // 2. A new record, scored by the data.
        s = a->CopieCombinaison(&r, rapide);
        if (s == nullptr) return;
        nouvelle = true;
        // Without data the record goes on with the zero scores set by RemplisRecord.
        if (const combi2::DonneesCombi* d = DonneDonneesCombinaisons(); d != nullptr) d->EvalueAnalyse(*s);
        // Bit 4 of the demands sets a floor: a raw score of 250 is raised to 400 along with the
        // score, one of 450 is left as the data gave it.
        if ((c.demandes & 4) != 0 && s->scoreBrut < 400.0f) s->score = s->scoreBrut = 400.0f;
        if (!rapide && !Compte151Relation74(*s)) {
            // A trait between 73 and 104 marks a word with alternatives, whose start is noted
            // below if the pair holds well enough in the tree.
            alternatives[0] = c.premierUtilise != nullptr && c.premierUtilise->AUnTraitEntre(73, 104);
            alternatives[1] = c.secondUtilise != nullptr && c.secondUtilise->AUnTraitEntre(73, 104);
        }
        // 3.
        if (s->score != 0 || alternatives[0] || alternatives[1]) {
            const float f = rapide ? 1.0f : FacteurArbre(c, *s, resultat, &reference, true);
            if (f != 1.0f) s->AjusteScore(f, false);
            // 4.
            if (f >= 0.6f * reference) {
                if (alternatives[0]) a->NoteDebutMotAlternatives(c.premierUtilise->DonneDebut());
                if (alternatives[1]) a->NoteDebutMotAlternatives(c.secondUtilise->DonneDebut());
            }
        }
        // 5.
        if (resultat.marqueCoordination) AjouteDrapeaux(*s, kCombiCoordination);
        Mot* motB = c.motB != nullptr ? c.motB : c.premier;
        if (resultat.marqueCooccurrence && c.gouverneur != nullptr && motB == c.gouverneur->DonneNoyau())
            AjouteDrapeaux(*s, kCombiSecondTete);
    }
    // A demand marks the record as strong whatever its score; otherwise it takes both 400 or more
    // and function 36, so 400 under function 74 is not enough. On a known record the new flag
    // counts as a change and makes it filed again.
    if ((DrapeauxDe(*s) & kCombiForte) == 0 && ((c.demandes & 4) != 0 || (s->score >= 400.0f && s->fonction == 36))) {
        AjouteDrapeaux(*s, kCombiForte);
        if (!nouvelle) changee = true;
    }
    // 6. Filing.
    bool change = false;
    // Three outcomes: a new record is added, a changed one is replaced by a copy, and a known,
    // unchanged one is left where it is.
    if (nouvelle) {
        a->AjouteCombinaison(s, rapide, &change);
    } else if (changee) {
        // `s` is still read after this call, by the copy and by the removal under its token, so
        // withdrawing a record must not release it.
        a->RetireCombinaison(s, rapide, &change);
        CombiAnalyse* copie = a->CopieCombinaison(s, rapide);
        if (renouvelle) {
            // The first word is preferred when both have alternatives. With neither, the token
            // stays at -1 and the copy is filed for the sentence only.
            Mot* m = c.premierUtilise != nullptr && c.premierUtilise->AUnTraitEntre(73, 104) ? c.premierUtilise
                     : c.secondUtilise != nullptr && c.secondUtilise->AUnTraitEntre(73, 104) ? c.secondUtilise
                                                                                             : nullptr;
            const int jeton = m != nullptr ? m->DonneDebut() : -1;
            if (jeton != -1) {
                // The record kept under the token is exchanged too; otherwise the word would go on
                // pointing to the withdrawn one.
                a->RetireCombinaisonMot(s, jeton);
                a->AjouteCombinaison(copie, rapide, &change);
                a->AjouteCombinaisonMot(copie, jeton);
            } else {
                a->AjouteCombinaison(copie, rapide, &change);
            }
        } else {
            a->AjouteCombinaison(copie, rapide, &change);
        }
        // From here the copy is the live record: the result and the auxiliary's record must be
        // made from it, not from the one withdrawn.
        s = copie;
    }
    resultat.analyse = s;
    // 7. The auxiliary of a compound form with the node's head.
    if (!rapide && (nouvelle || changee)) {
        // B first, then A: each node that is a compound form gives a record of its own, and a node
        // lacking an auxiliary or a head is passed over.
        for (SArbre* n : {c.noeudB, c.noeudA}) {
            if (n == nullptr || !n->EstFormeComposee()) continue;
            SArbre* aux = n->DonneAuxiliaire();
            if (aux == nullptr || aux->DonneNoyau() == nullptr || n->DonneNoyau() == nullptr) continue;
            // The copy keeps the score, flags, relation and categories of the pair; only the
            // lexemes and spans are replaced, the auxiliary on side 1 and the head on side 2.
            CombiAnalyse* copie = a->CopieCombinaison(s, false);
            if (copie == nullptr) continue;
            Mot* ma = aux->DonneNoyau();
            Mot* mb = n->DonneNoyau();
            copie->identifiant1 = static_cast<uint32_t>(ma->DonneNoLexie());
            copie->debut1 = static_cast<uint16_t>(std::clamp(ma->DonneDebut(), 0, 0xFFFF));
            copie->fin1 = static_cast<uint16_t>(std::clamp(ma->DonneFin(), 0, 0xFFFF));
            copie->identifiant2 = static_cast<uint32_t>(mb->DonneNoLexie());
            copie->debut2 = static_cast<uint16_t>(std::clamp(mb->DonneDebut(), 0, 0xFFFF));
            copie->fin2 = static_cast<uint16_t>(std::clamp(mb->DonneFin(), 0, 0xFFFF));
            // A reweighed pair has left an auxiliary record with the old score, which is withdrawn
            // first so that the two do not stand side by side.
            if (!nouvelle)
                if (CombiAnalyse* ancienne = a->ChercheCombinaison(copie, false); ancienne != nullptr)
                    a->RetireCombinaison(ancienne, false, &change);
            a->AjouteCombinaison(copie, false, &change);
        }
    }
}

// ---------------------------------------------------------------------------
// The step of the tree walks

namespace {

bool EstCombinable(Mot* m)
{
    const combi2::DonneesCombi* d = DonneDonneesCombinaisons();
    // Without data no word is combinable, so only dependencies carrying the combination flag get
    // past the skips.
    return m != nullptr && d != nullptr && combi2::EstCategorieCombinable(*d, m, false);
}

bool EstMotTrop(Mot* m)
{
    const char* f = m->DonneForme();
    return m->DonneCategorieAffichage() == 129 && f != nullptr && std::strcmp(f, "trop") == 0;
}

// The answer for a dependency that is not scored: it passes unless a demand is pending and the
// span of its head conflicts with the records.
uint8_t VerdictSpan(const typCadreNoeud* /*cadre*/, SArbre* noeudA, typResultatCombinaison& resultat)
{
    if (!resultat.demande1) return 1;
    Analyseur* a = DonneAnalyseurCourant();
    Mot* m = noeudA != nullptr ? noeudA->DonneNoyau() : nullptr;
    if (a == nullptr || m == nullptr) return 1;
    return a->SpanCompatibleCombinaisons(m->DonneDebut(), m->DonneFin(), resultat.analyse, noeudA, 0) ? 1 : 2;
}

uint8_t EvaluePaire(typContextePaire& c, typResultatCombinaison& resultat)
{
    bool arret = false;
    // Unless the analysis is fresh, the first pair that gives a verdict closes the matter: later
    // calls on the same result return that verdict and score nothing. The order of the steps in
    // EvalueCombinaisonsNoeud therefore decides which pair counts.
    if (resultat.analyseFraiche || resultat.verdict == 0) EvalueCombinaisonPaire(c, &arret, resultat);
    return resultat.verdict;
}

// The words of a node with which its pairs are made: the node, its head and
// its display category, replaced together (sub-step 5.5).
struct CoteNoeud {
    SArbre* noeud;
    Mot* tete;
};

// The walk of the members of a word pair coordinated under function 248:
// each member is evaluated against the governor of the coordination.
struct ParcoursMembres {
    const typCadreNoeud* cadreGouverneur;
    uint16_t fonction;  // F, the coordination's entry code
    SArbre* noeudB;
    typResultatCombinaison* resultat;
    // The last verdict that is not 0 wins: a member with 2 followed by one with 1 leaves 1. It
    // stays 0 when there are no members.
    uint8_t verdict;
};

void EvalueMembre(const typCadreNoeud* cadre, ValeurArbre valeur, int /*zero*/, bool /*marque*/)
{
    // The integer argument carries the address of the walk's state, which lives on the stack of
    // ParcoursCoordination248 and is valid only during the walk.
    ParcoursMembres* p = reinterpret_cast<ParcoursMembres*>(valeur);
    SArbre* membre = cadre->monNoeud;
    if (membre == nullptr) return;
    typResultatCombinaison& resultat = *p->resultat;
    resultat.marqueCoordination = true;
    if (resultat.membre == 0) resultat.membre = 1;
    // The frame is chained to the governor's and not to the coordination's, so the member is
    // evaluated as if it hung directly from the governor.
    const typCadreNoeud m{p->cadreGouverneur, membre, cadre->maFonction, cadre->mesDrapeaux};
    // Each member is a dependency of its own: its pairs are scored whatever
    // the verdict of the members before it.
    resultat.verdict = 0;
    // A member of function 10: its own dependants first.
    if (cadre->maFonction == 10) {
        SArbre* porteur = membre->DonneNoeudDesFils();
        const typFils* e = porteur->DonneEntrees();
        for (int i = 0; i < porteur->DonneNbFils(); ++i) {
            // Chained to the member's own frame, which makes the member the governor of these
            // dependants.
            const typCadreNoeud c{&m, e[i].monFils, e[i].maFonction, e[i].mesDrapeaux};
            const uint8_t v = EvalueCombinaisonsNoeud(&c, p->fonction, e[i].monFils, membre, resultat);
            if (v != 0) p->verdict = v;
        }
    }
    const uint8_t v = EvalueCombinaisonsNoeud(&m, p->fonction, membre, p->noeudB, resultat);
    if (v != 0) p->verdict = v;
    // A subject member with an adjective as attribute: that pair as well.
    if (cadre->maFonction == fonction::sujet) {
        SArbre* attribut = membre->DonneFilsDeFonction(fonction::attributDuSujet);
        if (attribut != nullptr && attribut->DonneNoyau() != nullptr && membre->DonneNoyau() != nullptr &&
            attribut->DonneNoyau()->DonneCategorie() == 51) {
            // Here the subject member is the governor and its attribute the dependant, under code
            // 45 as for an adjective beside its noun.
            typContextePaire c = ContextePaire(membre, attribut, 45, false, 0);
            c.fonctionArbre = p->fonction;
            bool arret = false;
            // Called directly and not through EvaluePaire, which could skip the pair because the
            // member has just received its verdict.
            EvalueCombinaisonPaire(c, &arret, resultat);
            if (resultat.verdict != 0) p->verdict = resultat.verdict;
        }
    }
}

// The members of `dep` (the entries of the node whose children it shows),
// each through the member callback.
uint8_t ParcoursCoordination248(const typCadreNoeud* cadre, uint16_t F, SArbre* noeudB,
                                typResultatCombinaison& resultat)
{
    // The preceding frame must exist; the caller checks it before starting the walk.
    ParcoursMembres p{cadre->monPrecedent, F, noeudB, &resultat, 0};
    SArbre* dep = cadre->monNoeud;
    SArbre* porteur = dep->DonneNoeudDesFils();
    const typFils* e = porteur->DonneEntrees();
    for (int i = 0; i < porteur->DonneNbFils(); ++i) {
        const typCadreNoeud c{cadre, e[i].monFils, e[i].maFonction, e[i].mesDrapeaux};
        EvalueMembre(&c, reinterpret_cast<ValeurArbre>(&p), 0, e[i].A(typFils::kMarque));
    }
    return p.verdict;
}

}  // namespace

bool EstLectureVerbale(Mot* m, void* /*argument*/)
{
    if (m == nullptr) return false;
    const uint16_t c = m->DonneCategorie();
    // Categories 205 to 207 are accepted as verbal even when the word itself does not answer as a
    // verb.
    return m->EstVerbe() || c == 206 || c == 205 || c == 207;
}

bool EstLectureDeterminant(Mot* m, void* /*argument*/)
{
    return m != nullptr && m->DonneCategorie() == 53;
}

// Handles one dependency of the tree: it marks the result, spreads over the members of a
// coordination, sets aside what is not scored, then tries the related pairs and last the pair
// itself. The answer 1 lets the dependency stand and 2 reports a conflict of spans.
uint8_t EvalueCombinaisonsNoeud(const typCadreNoeud* cadre, uint16_t F, SArbre* noeudA, SArbre* noeudB,
                                typResultatCombinaison& resultat)
{
    if (cadre == nullptr || cadre->monNoeud == nullptr) return 1;
    const uint16_t a = cadre->maFonction;
    const uint16_t drapeaux = cadre->mesDrapeaux;
    SArbre* dep = cadre->monNoeud;
    // The governor is read from the preceding frame; `noeudB` stands in only at the top of a walk.
    SArbre* gov = cadre->monPrecedent != nullptr ? cadre->monPrecedent->monNoeud : noeudB;
    if (gov == nullptr) return 1;
    // 1. Marks.
    const bool voisin = (drapeaux & typFils::kParCooccurrence) == 0 && gov->AFilsParCooccurrence();
    if ((drapeaux & typFils::kMarque) != 0) resultat.faible = false;
    if ((drapeaux & typFils::kCombinaison) != 0) resultat.verification = true;
    if ((drapeaux & typFils::kParCooccurrence) != 0 || voisin) resultat.marqueCooccurrence = true;
    // 2. Walks.
    if (a == 248) {
        const TestsCombinaisons& t = DonneTestsCombinaisons();
        SArbre* trouve = t.noeudCoordination248 != nullptr ? t.noeudCoordination248(cadre) : nullptr;
        if (trouve != nullptr && noeudB != nullptr && (trouve == noeudB || trouve == noeudB->DonneNoeudDesFils()) &&
            cadre->monPrecedent != nullptr)
            if (const uint8_t v = ParcoursCoordination248(cadre, a, noeudB, resultat); v != 0) return v;
    }
    if (a == 47) return 1;
    // The node of function 11 is not scored as a dependant: its children are, with it as their
    // governor, and the first answer other than 1 ends the walk.
    if (a == 11) {
        SArbre* porteur = dep->DonneNoeudDesFils();
        const typFils* e = porteur->DonneEntrees();
        for (int i = 0; i < porteur->DonneNbFils(); ++i) {
            const typCadreNoeud c{cadre, e[i].monFils, e[i].maFonction, e[i].mesDrapeaux};
            const uint8_t v = EvalueCombinaisonsNoeud(&c, F, e[i].monFils, dep, resultat);
            if (v != 1) return v;
        }
        return 1;
    }
    Mot* tg = gov->DonneNoyau();
    Mot* td = dep->DonneNoyau();
    if (tg == nullptr || td == nullptr) return 1;
    // 3. Skips.
    if (tg->DonneCategorieAffichage() == 151 && tg->EstLexie(lexie::avoir)) {
        const uint16_t cd = td->DonneCategorieAffichage();
        if (cd == 35 || cd == 131 || cd == 132 || cd == 133 || EstMotTrop(td)) return 1;
    }
    // The combination flag on the entry bypasses all these tests on the words.
    if ((drapeaux & typFils::kCombinaison) == 0 &&
        (!EstCombinable(tg) || !EstCombinable(td) || tg->ADrapeauMorpho0() || td->ADrapeauMorpho0()))
        return 1;
    // 4.
    if (a == 81 || (((DonneDrapeauxFonction(a) >> 8) & 0xFF) == 0 && (drapeaux & typFils::kCombinaison) == 0))
        return VerdictSpan(cadre, noeudA, resultat);
    // 5. Conditions of the evaluation.
    const bool evalue = (a != 74 || F == 248 || dep->DonneCategorie() != 405 || (gov->DonneMarques() & 0x980) != 0) &&
                        (!gov->EstVerbe() || !dep->EstVerbe() || a == 45 || a == 46 || dep->DonneModes() == 16) &&
                        (!(a == 45 || a == 46) || dep->DonneFin() > gov->DonneDebut()) && !tg->ADrapeauAnalyse6() &&
                        !td->ADrapeauAnalyse6() && tg->DonnePoids() >= tg->DonnePoidsSauve() &&
                        td->DonnePoids() >= td->DonnePoidsSauve();
    if (!evalue) return VerdictSpan(cadre, noeudA, resultat);
    // The pairs below are the member's when the walk of a coordinated pair
    // ran the step.
    const uint16_t fonctionArbre = F == 248 && a != 248 ? F : 0;
    auto paire = [&](SArbre* g, SArbre* d, uint16_t code) {
        typContextePaire c = ContextePaire(g, d, code, voisin, drapeaux);
        c.fonctionArbre = fonctionArbre;
        return c;
    };
    SArbre* secondDependant = nullptr;
    // 5.1 An adjective whose trait conditions designate another noun: that
    // noun with the adjective, and the noun held as second dependant.
    if ((a == 45 || a == 46) && EstCategorieDeClasse(td->DonneCategorie(), 632)) {
        SArbre* complement = DonneComplementCondition(cadre);
        if (complement != nullptr && complement != dep && complement->DonneNoyau() != nullptr &&
            complement->DonneNoyau()->DonneCategorieAffichage() == 45) {
            typContextePaire c = paire(complement, dep, a);
            // Tried before everything else, so on a result that is not fresh its verdict stands
            // for the whole dependency.
            EvaluePaire(c, resultat);
            secondDependant = complement;
        }
    }
    auto avecSecond = [&](typContextePaire& c) {
        // A second dependant set by the step itself is not overwritten.
        if (secondDependant != nullptr && c.secondDependant == nullptr) {
            c.secondDependant = secondDependant;
            c.motSecondDependant = secondDependant->DonneNoyau();
        }
    };
    // 5.2 Quick mode, a noun under a verb: the verb's attribute (for a
    // subject) or object adjective with the noun.
    if (resultat.rapide && td->DonneCategorieAffichage() == 45 && tg->DonneCategorieAffichage() == 151 &&
        (a == 270 || a == 74)) {
        // Function 45 is looked for under a subject and 46 under an object. Either way the noun
        // becomes the governor and the adjective its dependant, both under code 45.
        SArbre* s = gov->DonneFilsDroitDeFonction(a == 270 ? 45 : 46);
        if (s != nullptr && s->DonneNoyau() != nullptr &&
            EstCategorieDeClasse(s->DonneNoyau()->DonneCategorie(), 632)) {
            typContextePaire c = paire(dep, s, 45);
            avecSecond(c);
            EvaluePaire(c, resultat);
        }
    }
    // 5.3 A verb with an infinitive (function 76) on its right: the
    // infinitive is paired with the dependant, as its governor or (for an
    // object) as the verb whose subject the dependant is.
    if (SArbre* s = gov->DonneFilsDroitDeFonction(76); s != nullptr && s != dep) {
        const bool objet = a == 74 || a == 77 || a == 78;
        // For an object, these marks cancel the step: 74, 77 and 78 are not in the list of the
        // first branch, and the second requires the marks to be clear.
        const bool marques = (gov->DonneMarques() & 6) != 0;
        if ((!objet || marques) && (a == 52 || a == 53 || a == 55 || a == 57 || a == 58 || a == 64)) {
            typContextePaire c = paire(s, dep, a);
            avecSecond(c);
            EvaluePaire(c, resultat);
        } else if (objet && !marques) {
            typContextePaire c = paire(s, dep, 270);
            avecSecond(c);
            c.parcoursPaire = true;
            // Returns at once: the noun is taken as subject of the infinitive, and its pair with
            // the main verb is not made.
            return EvaluePaire(c, resultat);
        }
    } else if (s == nullptr && a == 74 && dep->EstVerbe() && (dep->DonneModes() & 16) != 0 &&
               dep->DonneCategorie() != 425) {
        // An infinitive object: the verb's subject is the infinitive's.
        SArbre* sujet = gov->DonneFilsDeFonction(fonction::sujet);
        if (sujet != nullptr && sujet != dep) {
            typContextePaire c = paire(dep, sujet, 270);
            avecSecond(c);
            EvaluePaire(c, resultat);
        }
    }
    // 5.4 The auxiliary's pair, reversed, as subject.
    if (a == 206) {
        // The nodes change places, so the dependant of the tree is the governor of the pair; the
        // direct pair is not scored.
        typContextePaire c = paire(dep, gov, 270);
        avecSecond(c);
        return EvaluePaire(c, resultat);
    }
    // 5.5 A pronoun of known lexeme 273 stands for its complement of
    // function 85 of category 405 or 407.
    if (td->EstLexie(273)) {
        SArbre* s = dep->DonneFilsDroitDeFonction(85);
        if (s != nullptr && s->DonneNoyau() != nullptr && (s->DonneCategorie() == 405 || s->DonneCategorie() == 407)) {
            // Both variables move together, so every later step, the main pair included, works on
            // the complement and no longer on the pronoun.
            dep = s;
            td = s->DonneNoyau();
        }
    }
    // 5.6 A letter or sign dependant: the node it stands for, with the
    // context mark. Otherwise the last conjunct's marked complement
    // introduced by a preposition of category 6 with only adjectival
    // dependants stands for the coordinated dependant.
    const uint16_t categorieDep = td->DonneCategorieAffichage();
    const TestsCombinaisons& tests = DonneTestsCombinaisons();
    SArbre* signe = (categorieDep == 86 || (categorieDep == 45 && td->ATrait(1421))) && tests.noeudDuSigne != nullptr
                        ? tests.noeudDuSigne(dep)
                        : nullptr;
    if (signe != nullptr && signe->DonneNoyau() != nullptr) {
        typContextePaire c = paire(gov, signe, a);
        c.marque = true;
        avecSecond(c);
        const uint8_t v = EvaluePaire(c, resultat);
        // With either trait the sign has no pair of its own; without them the main pair is still
        // evaluated with the sign itself.
        if (td->ATrait(1419) || td->ATrait(1166)) return v;
    } else if ((resultat.marqueCoordination && a == 270) || (a == 74 && gov->EstFormeComposee())) {
        // Only the last element is looked at, so the complement is paired once for the whole
        // coordination.
        SArbre* s = dep->EstDernierElement() ? dep->DonneFilsDroitDeFonctionMarque(85) : nullptr;
        if (s != nullptr && s->DonneNoyau() != nullptr && s->IntroducteurEstDeCategorie(6) &&
            s->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 137)) {
            typContextePaire c = paire(gov, s, a);
            // The pair is made with the complement, and the coordinated dependant remains known to
            // the scoring as second dependant.
            c.secondDependant = dep;
            c.motSecondDependant = td;
            c.coordination = true;
            EvaluePaire(c, resultat);
        }
    }
    // 5.7 A complement of a noun that may also be read as a verb after a
    // determiner: the pair with that verbal reading, as its object.
    if (a == 85 && !gov->EstCoordination()) {
        Mot* lecture = tg->ChercheAutreLecture(EstLectureVerbale, nullptr);
        if (lecture != nullptr && tg->ChercheMotPrecedent(EstLectureDeterminant, nullptr) != nullptr) {
            typContextePaire c = paire(gov, dep, 57);
            // Only the word changes, the node stays the noun's. `premier` and `motB` are set
            // together so that the verbal reading remains on side B.
            c.premier = c.motB = lecture;
            avecSecond(c);
            EvaluePaire(c, resultat);
        }
    }
    // 5.8 The main pair.
    typContextePaire c = paire(gov, dep, a);
    avecSecond(c);
    const uint8_t v = EvaluePaire(c, resultat);
    // A verdict still at 0 means that the evaluation could not be made, for want of an analyser
    // for example; the dependency is then let through.
    return v != 0 ? v : 1;
}
