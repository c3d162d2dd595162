// The per-token dictionary pass of the lexical stage: for each token where a
// word begins, the special forms, the lexicon's entries of one or several
// words, proper-noun runs, verb-ending confusions, words glued to an elided
// word, identifiers and, when nothing is found, guessed readings; then the
// readings spanning several tokens around apostrophes and hyphens, and the
// filing of every reading with its hyphen and dash handling.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/IdentificationLangue.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/NomsPropres.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/DevinetteVerbes.h"
#include "engine/lexicon/Dico.h"
#include "engine/words/Analex.h"
#include "engine/words/AnalexComparaisons.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/LongueurMotLue.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/TableMotifsFormes.h"
#include "engine/words/TableTerminaisonsVerbales.h"
#include "settings/_Reglages.h"

namespace {

// Set on a token where a word begins. TraiteJetonSuivant tests it again before each lookup step,
// since an earlier step may have cleared it, and the counters count the tokens that carry it.
constexpr uint32_t kBitMot = 1u << 0;
// AnalyseMotJeton makes no guess for a token with this flag when the lookup accepted nothing.
constexpr uint32_t kBitSansDevinette = 1u << 4;
// A token with this flag loses kBitMot at the start of its turn and also gets no glued-word split
// and no spelling lookup.
constexpr uint32_t kBitSaute = 1u << 5;
// Set by AjouteMot on the token after a hyphen that has something other than a blank or
// punctuation on at least one side. AjouteNomPropreCompose starts no name there.
constexpr uint32_t kBitTiretColle = 1u << 7;
// Set by AjouteMot on the token after a hyphen or dash that joins two words. That sign gets no
// reading of its own, so the readings of the next token are stretched back over it.
constexpr uint32_t kBitTiretLien = 1u << 8;
// The counters leave out a token with this flag, except a lone capital I, and the search for
// foreign text starts from a token without it.
constexpr uint32_t kBitCasseLue = 1u << 9;
// Goes together with kBitTiretLien when the joining sign was a dash. AjouteMot then also notes the
// byte that stands before the token.
constexpr uint32_t kBitTiretLong = 1u << 17;
// Longest form, in bytes, that the local buffers of this file take. They are declared with at
// least one byte more for the closing zero, and longer forms are skipped.
constexpr int kPlusLongueConcatenation = 198;

// The cast checks nothing, so the list must hold readings. A null cell content stays null, which
// is why most loops test the result.
Mot* MotDe(Cellule* c)
{
    return static_cast<Mot*>(c->donnee);
}

bool EstApostropheOctet(unsigned char c)
{
    // In Mac Roman these are the straight apostrophe, the grave accent, the acute accent, and the
    // opening and closing single quotes, all of which get typed as apostrophes.
    return c == 39 || c == 96 || c == 171 || c == 212 || c == 213;
}

bool EstLettreOctet(char c)
{
    // Relies on the numbering of the character classes: the letter classes come first and
    // kClasseMajVoyelle is the last of them. A new class must not be put among them.
    return ClasseCar(c) <= kClasseMajVoyelle;
}

bool EstMajusculeOctet(char c)
{
    const unsigned char k = ClasseCar(c);
    return k == kClasseMajConsonne || k == kClasseMajVoyelle;
}

// A text of signs only: no letter, digit or blank.
bool EstSigneSeul(const char* t, int32_t n)
{
    // A null or empty text is not a sign, so an empty token never takes the early return of
    // AnalyseMotJeton.
    if (t == nullptr || n <= 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        const unsigned char k = ClasseCar(t[i]);
        // The first comparison covers letters and digits at once, because the letter classes are
        // numbered below kClasseChiffre.
        if (k <= kClasseChiffre || k == kClasseBlanc || k == kClasseControle) return false;
    }
    return true;
}

bool EstVoyelleOuH(char c)
{
    const unsigned char k = ClasseCar(c);
    const char p = static_cast<char>(InfoCar(c).plie);
    // The h is tested on the folded byte, so H counts as well. French elides before a vowel and
    // before a mute h; whether the h really is mute is left to the lookup of the word.
    return k == kClasseMinVoyelle || k == kClasseMajVoyelle || p == 'h';
}

// The fixed readings of each elided word, in the order they are appended.
struct Elision {
    char lettre;
    // Numbers of the fixed readings given to DonneMotEternel. The places not filled are zero and
    // end the row: {3, 209} is stored as 3, 209, 0, 0, 0 and counts two.
    int numeros[5];
};
constexpr Elision kElisions[] = {
    {'c', {118}},      {'d', {2}},   {'j', {202}},      {'l', {3, 209}},
    {'m', {233, 225}}, {'n', {242}}, {'s', {321, 327}}, {'t', {79, 337, 340}},
};
// Has no closing zero: AjouteElisions takes the count of five as a constant, which must change
// with this row.
constexpr int kElisionsQu[] = {300, 299, 302, 301, 298};

// The elided token: one letter c d j l m n s t in either case (sorte 1), or
// two bytes beginning with "qu" (sorte 2); 0 otherwise.
int SorteElidable(const char* t, int32_t n)
{
    // The letter is compared folded, so «L» and «l» give the same answer, while the byte as
    // written must itself be a letter.
    if (n == 1) {
        const char c = static_cast<char>(InfoCar(t[0]).plie);
        for (const Elision& e : kElisions)
            if (e.lettre == c && EstLettreOctet(t[0])) return 1;
        return 0;
    }
    if (n == 2 && (t[0] == 'q' || t[0] == 'Q') && (t[1] == 'u' || t[1] == 'U')) return 2;
    return 0;
}

bool EstSeparateurDebut(unsigned char c)
{
    const unsigned char k = ClasseCar(static_cast<char>(c));
    // Class numbers from kClassePonctuation upward count as separators, as do the bytes of the Mac
    // Roman separator test.
    return k >= kClassePonctuation || EstSeparateurMacRoman(static_cast<char>(c));
}

}  // namespace

// --- Counters and foreign text ---

void Analex::MetsAJourCompteurs(int32_t jusqua)
{
    // Keeps running totals: entry t is the number of counted words in tokens 0 to t, so the words
    // from a to b are entry b less entry a - 1. Tokens counted, not counted, counted give 1, 1, 2.
    // The work starts after monDernierJetonVu, which is not moved here, so a second call before it
    // moves fills the same entries again.
    if (mesCompteurs == nullptr) return;
    for (int32_t t = monDernierJetonVu + 1 < 0 ? 0 : monDernierJetonVu + 1; t <= jusqua && t < monNbJetons; ++t) {
        const JetonAnalex d = DonneDrapeauxJeton(t);
        const bool i = LongueurJeton(t) == 1 && DonneTexteJeton(t)[0] == 'I';
        // Empty tokens add nothing but still receive a total, so that a difference can be taken
        // from any position.
        const bool mot = LongueurJeton(t) > 0 && (d & kBitMot) != 0 && ((d & kBitCasseLue) == 0 || i);
        mesCompteurs[t] = (t > 0 ? mesCompteurs[t - 1] : 0) + (mot ? 1 : 0);
    }
}

void Analex::ChercheTexteEtranger()
{
    // Looks for a stretch in an untreated language that ends before the current token. Starting
    // from the innermost pair of marks around the last tokens, it widens pair by pair to the whole
    // sentence, keeps the span with the best share of counted words, files one reading over it and
    // moves the position to its end. With nothing found, the position stays.
    const int32_t n = monNbJetons;
    int32_t j = monInfo.maPosJeton - 1;
    // An empty token may follow a word, so the last token with text can be one further back.
    if (j >= 0 && LongueurJeton(j) <= 0) --j;
    if (j < 0 || j >= n) return;
    int32_t k = j;
    while (k > monDernierJetonVu + 1 && k >= 0 && (DonneDrapeauxJeton(k) & kBitCasseLue) != 0) --k;
    // The walk back stays among the tokens not yet seen. If all those it passed carry
    // kBitCasseLue, this token brings nothing new and the search would repeat an earlier one.
    if (k < 0 || (DonneDrapeauxJeton(k) & kBitCasseLue) != 0) return;
    MetsAJourCompteurs(j);
    const JetonPhrase* js = maCellule->mesJetons;
    const char* ecrit = monInfo.maChaineDebutOrig;
    // The share of counted words must exceed this, so 3 words in 12 tokens (0.25) pass and 2 in 9
    // (about 0.22) do not. Each span kept raises the bar for the wider ones.
    double meilleur = 0.249;
    int32_t debutGarde = -1;
    int32_t finGarde = -1;
    int32_t fin = 0;
    int32_t marques = 0;
    int32_t ouvrantPrecedent = -1;
    int32_t fermantPrecedent = -1;
    ExtracteurNGrammes extracteur;
    int32_t interieur = k;
    // The bound guarantees an end even if the pair tables led nowhere; 64 nested pairs are
    // followed at most.
    for (int niveau = 0; niveau < 64; ++niveau) {
        // An index outside the tokens stands for the whole sentence, from 0 to n.
        const int32_t idx = interieur >= 0 && interieur < n ? mesDebutsPaires[interieur] : 0;
        const int32_t fermant = interieur >= 0 && interieur < n ? mesFinsPaires[interieur] : n;
        // The end never moves back while the span widens, so a wider span always contains the
        // narrower one.
        if (fermant > fin) fin = fermant;
        if (fin > n) fin = n;
        // Stops when the pair opens after the last token considered or holds nothing.
        if (idx > j || fin <= idx) break;
        // The totals are filled only up to j here, so the words are counted from idx to j although
        // the tokens below are counted up to fin.
        const int32_t mots = mesCompteurs[j] - (idx > 0 ? mesCompteurs[idx - 1] : 0);
        int32_t jetons = 0;
        int32_t dernier = -1;
        for (int32_t t = idx; t < fin; ++t)
            if (js[t].longueurCopie > 0) {
                ++jetons;
                dernier = t;
            }
        if (mots > 1 && dernier >= idx) {
            // The length runs from the first byte of the span to the end of its last token with
            // text, blanks between the tokens included.
            const int32_t longueur = js[dernier].debutCopie + js[dernier].longueurCopie - js[idx].debutCopie;
            // The comparison is strict: a span inside the sentence needs at least 10 bytes, one
            // that begins the sentence at least 15.
            const int32_t minimum = idx > 0 ? 9 : 14;
            // The marks of the inner pairs are not words and would lower the share. The floor of 1
            // keeps the division defined.
            const int32_t diviseur = jetons - marques > 1 ? jetons - marques : 1;
            const double rapport = static_cast<double>(mots) / diviseur;
            // The language test comes last, so the n-gram work is done only for spans that already
            // pass on length and share.
            if (longueur > minimum && rapport > meilleur &&
                !EstLangueTraitee(extracteur, ecrit + js[idx].debutCopie, longueur)) {
                meilleur = rapport;
                debutGarde = idx;
                finGarde = fin;
            }
        }
        if (idx <= 0) break;
        // The marks of this pair count for the wider spans.
        if (idx - 1 != 0 && idx - 1 != ouvrantPrecedent) ++marques;
        // A mark shared by two successive levels is counted once, which is why the previous
        // opening and closing positions are remembered.
        if (fermant < n && fermant != fermantPrecedent) ++marques;
        ouvrantPrecedent = idx - 1;
        fermantPrecedent = fermant;
        // Token idx - 1 is the opening mark itself. The pair tables give for it the pair around
        // it, which is the next wider span.
        interieur = idx - 1;
    }
    if (debutGarde < 0) return;
    // The totals must reach the end of the stretch before the position jumps there: the next
    // update starts at the new position and adds to the entry just before it.
    MetsAJourCompteurs(finGarde - 1);
    // The stretch is passed over as a whole, so its remaining tokens get no turn of their own in
    // the pass.
    monInfo.maPosJeton = finGarde;
    MetsDrapeauxJeton(finGarde, kBitMot, true);
    const char premier = ecrit[js[debutGarde].debutCopie];
    Mot* mot = DonneMotEternel(ClasseCar(premier) == kClasseMinVoyelle || InfoCar(premier).plie == 'h' ? 21 : 22,
                               monTasCourant);
    if (mot == nullptr) return;
    // Empty tokens at the end of the stretch have no text and are left out of the length.
    int32_t dernier = finGarde - 1;
    while (dernier > debutGarde && js[dernier].longueurCopie <= 0) --dernier;
    const int32_t longueur = js[dernier].debutCopie + js[dernier].longueurCopie - js[debutGarde].debutCopie;
    // The text is copied into the heap that also holds the reading.
    const char* texte = monTasCourant->CopieChaine(ecrit + js[debutGarde].debutCopie, static_cast<uint64_t>(longueur));
    mot->MetsDebut(debutGarde);
    mot->MetsFin(finGarde);
    mot->MetsFormes(texte, texte, longueur);
    mot->MetsFormesInitiales(texte, texte, longueur);
    mot->MetsFormeLexie(texte, longueur);
    ReporteNoLexie(mot);
    uint8_t a = 0;
    uint8_t b = 0;
    // The codes of the form come from the last token covered, as for the other readings spread
    // over several tokens.
    DonneCodesForme(finGarde - 1, a, b);
    mot->MetsCodesForme(a, b);
    mot->MetsGenreCourant(3);
    mot->MetsNombreCourant(3);
    mot->MetsPersonnesCourantes(4);
    mot->MetsOctetLexieC(0);
    // The overlapping readings are set aside only once this one is filed. If it is refused they
    // stay, and the tokens keep their readings.
    if (AjouteMot(mot) != nullptr) EcarteChevauchants(mot, 1);
}

// --- The pass ---

uint16_t Analex::TraiteJetonSuivant()
{
    // Handles one token and answers 1, or 0 when there is nothing left to do; the position in
    // monInfo carries the progress from call to call. The totals and the foreign-text search both
    // use the old monDernierJetonVu, so it moves only after them.
    const int32_t n = monNbJetons;
    if (mesCompteurs == nullptr || n <= 0 || !EstEnEtatPhrase()) {
        monDernierJetonVu = monInfo.maPosJeton - 1;
        return 0;
    }
    if (monInfo.maPosJeton >= n) {
        // At the end of the sentence the totals are completed, so that they cover every token.
        MetsAJourCompteurs(n - 1);
        monDernierJetonVu = n - 1;
        return 0;
    }
    // 1. Counters up to the token before.
    MetsAJourCompteurs(monInfo.maPosJeton - 1);
    // 2. A stretch of text in another language ends before this token.
    if (n > 1) ChercheTexteEtranger();
    // 3.
    monDernierJetonVu = monInfo.maPosJeton - 1;
    // The foreign stretch may have reached the end of the sentence, so the position is tested
    // again before it is used as an index.
    if (monInfo.maPosJeton >= n) return 0;
    const int32_t t = monInfo.maPosJeton;
    // 4.
    mesDrapeauxPasse[0] = mesDrapeauxPasse[1] = mesDrapeauxPasse[2] = false;
    const char* ecrit = DonneTexteJeton(t);
    // The first token counts as capitalised whatever its case.
    estMajuscule = EstMajusculeOctet(ecrit[0]) || t == 0;
    // False only for a token after the first that begins with a capital outside AEIOUY. At token
    // 3, «Paris» gives true for estMajuscule and false here, «Alain» true for both, «table» false
    // and then true.
    estMajusculeBis = !EstMajusculeOctet(ecrit[0]) || std::strchr("AEIOUY", ecrit[0]) != nullptr || t == 0;
    if (mesMotsTexte != nullptr) mesMotsTexte->Vide();
    monIndexTexte.Vide();
    if ((DonneDrapeauxJeton(t) & kBitSaute) != 0) MetsDrapeauxJeton(t, kBitMot, false);
    // 5. A word begins here.
    if ((DonneDrapeauxJeton(t) & kBitMot) != 0 && LongueurJeton(t) > 0) {
        const JetonPhrase& jeton = maCellule->mesJetons[t];
        // The folded copy and the written copy use the same byte offsets, so one position serves
        // for both. This pointer is not const because the lookups below change the folded bytes
        // for a moment and put them back.
        char* plie = monInfo.maChaineDebut + jeton.debutCopie;
        const char* finPhrase = monInfo.maChaineDebut + maCellule->maLongueurJetons;
        const char* ecritDebut = monInfo.maChaineDebutOrig + jeton.debutCopie;
        // 5.1 Special forms.
        bool nombres = true;
        // The loop ends as soon as a special form clears kBitMot. The index is passed on by
        // EssaieMotif, not by the loop itself.
        for (int index = 0; index < 96 && (DonneDrapeauxJeton(t) & kBitMot) != 0;) {
            // The patterns that cannot start on the word's first byte would
            // each give nothing.
            index = ProchainMotifPossible(index, *plie);
            if (index >= kNbMotifsFormes) break;
            const int avant = index;
            EssaieMotif(index, plie, finPhrase, ecritDebut, nombres);
            // Ends the loop if the pattern did not move the index forward; without this the same
            // pattern would be tried for ever.
            if (index <= avant) break;
        }
        // 5.2 The lexicon.
        int32_t longueurMax = 0;
        if ((DonneDrapeauxJeton(t) & kBitMot) != 0) {
            const char premier = *plie;
            const bool apostrophe = EstApostropheOctet(static_cast<unsigned char>(premier));
            // The folded copy holds another byte for some apostrophes. The one typed is put in
            // place for this lookup, and both branches below restore the folded byte.
            if (apostrophe) *plie = *ecritDebut;
            if (Dico* dico = dynamic_cast<Dico*>(monDicoConsulte)) {
                EtatRechercheMots& etat = DonneEtatRecherche();
                etat.debutTexte = monInfo.maChaineDebut;
                etat.etat = monInfo.monEtat;
                etat.finRequise = nullptr;
                dico->ChercheForme(plie, finPhrase, false, true, true, -1);
                // Must come before the lookup with capitals, which takes its own copy of the
                // folded text on entry and puts that copy back.
                if (apostrophe) *plie = premier;
                ChercheFormeAvecCapitales(*dico, t, plie, finPhrase);
            } else if (apostrophe) {
                *plie = premier;
            }
            // Measured in tokens. It is compared below with the end of the proper-noun run.
            longueurMax = DonneLongueurMaxLectures(t);
        }
        if ((DonneDrapeauxJeton(t) & kBitMot) != 0) AjoutePremierePersonneInversee(t);
        // 5.3 Proper-noun runs.
        const int32_t run = LongueurNomPropre(ecritDebut, monInfo.maChaineDebutOrig + maCellule->maLongueurJetons);
        if (run > 0) {
            // The run is measured in bytes and has to be turned into a token position. A negative
            // answer is taken as the end of the sentence.
            const int32_t finRun = DonneJetonDePosition(ecritDebut, ecritDebut + run, t);
            const int32_t fin = finRun < 0 ? n : finRun;
            // With no reading found, the run is filed with weight 102. With one, it is filed with
            // weight 96, and only if it is longer than two bytes and the token has neither a
            // reading of category 68 nor an exact one.
            if (!mesDrapeauxPasse[0]) {
                CreeMotInconnu(ecritDebut, plie, run, t, fin, 68, 102, false, nullptr, true);
            } else if (run > 2 && DonneLectureDeCategorie(68, t, 0, false, nullptr) == nullptr &&
                       ChercheMotDansListe([](Mot* m, void*) { return EstExactSansMorpho0(m); }, nullptr, ListeDebut(t),
                                           false) == nullptr) {
                CreeMotInconnu(ecritDebut, plie, run, t, fin, 68, 96, false, nullptr, true);
            }
        }
        // 5.4 Verb-ending confusions.
        EssaieTerminaisonsVerbales();
        // 5.4.1 A conjugated form the lexicon lacks, when nothing read it.
        if ((DonneDrapeauxJeton(t) & kBitMot) != 0) EssaieFormeConjugueeAbsente();
        // 5.5 Glued words and the second look.
        // A number in figures read exactly is never a misspelt word: it gets
        // no spelling proposals (« 3 » would give « y », « à », « a »...).
        const bool chiffres =
            std::all_of(ecritDebut, ecritDebut + LongueurJeton(t), [](char c) { return c >= '0' && c <= '9'; });
        // No second look is needed when the three flags of the pass are set and the longest
        // reading reaches the end of the name run. With t = 4 and a run ending at token 7, a
        // longest reading of one token gives 5, so the second look is made. Figures do without the
        // second flag.
        const bool assez = mesDrapeauxPasse[0] &&
                           t + longueurMax >= (run > 0 ? DonneJetonDePosition(ecritDebut, ecritDebut + run, t) : t) &&
                           (mesDrapeauxPasse[1] || chiffres) && mesDrapeauxPasse[2];
        if ((DonneDrapeauxJeton(t) & kBitSaute) == 0 && !assez) {
            // The split into two glued words is tried first; the spelling lookup runs only when it
            // files nothing.
            if (SepareMotColle() == 0) {
                monInfo.estEnRecup = true;
                // Tells the lookup that the word does have a reading but lacks one of the other
                // two flags. Both marks hold for this one call and are cleared right after it.
                monInfo.estEnRecupCarMotPeuFrequent =
                    mesDrapeauxPasse[0] && !(mesDrapeauxPasse[1] && mesDrapeauxPasse[2]);
                AnalyseMotJeton(t, false);
                monInfo.estEnRecup = false;
                monInfo.estEnRecupCarMotPeuFrequent = false;
            } else {
                // The glued word advanced the position past its second part.
                return 1;
            }
        }
        // 5.6
        AjouteIdentificateur(t);
        AjouteNomPropreCompose(t);
    }
    // 6.
    ++monInfo.maPosJeton;
    return 1;
}

void Analex::ChercheFormeAvecCapitales(Dico& dico, int32_t t, char* plie, const char* finPhrase)
{
    // The offset of the folded pointer gives the same place in the written text, which is where
    // the capitals are read.
    if (plie >= finPhrase) return;
    const char* ecrit = monInfo.maChaineDebutOrig + (plie - monInfo.maChaineDebut);
    ChercheAvecCapitales(dico, plie, ecrit, finPhrase, DonneCasseJeton(t), LongueurJeton(t));
}

void Analex::ChercheAvecCapitales(Dico& dico, char* plie, const char* ecrit, const char* fin, uint8_t casse,
                                  int32_t longueurMot)
{
    // The lexicon holds the entries written with capitals as the dictionary
    // writes them (Linux, Debian, Unix, Paris), which the folded copy does
    // not find: a text with capitals is looked up again with the capitals of
    // the text from it to the end (a name of several words), and a word in
    // capitals only with its first letter alone a capital (UNIX: Unix). The
    // folded copy is put back after each walk.
    if (casse == 1 || plie >= fin) return;
    // Everything from the word to the end of the text is copied, not the word alone, because names
    // of several words are looked up in the same walk.
    const auto n = static_cast<std::size_t>(fin - plie);
    // The folded copy comes back also when a lookup throws.
    struct Copie {
        char* plie;
        std::string pliee;
        // Called after each walk and again by the destructor. The second call changes nothing
        // after a normal walk.
        void Remets() { std::memcpy(plie, pliee.data(), pliee.size()); }
        ~Copie() { Remets(); }
    } copie{plie, std::string(plie, n)};
    // One lookup over the folded copy as it stands at that moment. The search state is filled in
    // again each time.
    const auto marche = [&]() {
        EtatRechercheMots& etat = DonneEtatRecherche();
        etat.debutTexte = monInfo.maChaineDebut;
        etat.etat = monInfo.monEtat;
        etat.finRequise = nullptr;
        dico.ChercheForme(plie, fin, false, true, false, -1);
        // The second walk relies on this: it must start from the folded letters, not from the
        // capitals of the first.
        copie.Remets();
    };
    // Only letters take back their capital: the folded copy's other
    // changes (the apostrophes) stay.
    const auto capitale = [&](std::size_t i) {
        // A capital is taken over only where both copies hold the same letter once folded, so a
        // byte the folding replaced by something else is not undone.
        return EstMajusculeOctet(ecrit[i]) && InfoCar(ecrit[i]).plie == InfoCar(plie[i]).plie;
    };
    for (std::size_t i = 0; i < n; ++i)
        if (capitale(i)) plie[i] = ecrit[i];
    marche();
    // The first walk has put the folded letters back, so changing one byte turns «unix» into
    // «Unix». A word of one letter is left out, since the first walk already tried it as a
    // capital.
    if (casse == 2 && longueurMot > 1 && capitale(0)) {
        plie[0] = ecrit[0];
        marche();
    }
}

// Looks up a token with spelling corrections. The result is the first reading gathered by an
// accepting lookup, or an exact one for a sign. Null may still mean that readings were filed,
// since DevineLectures files its guesses without returning them. secondEssai lifts the restriction
// on short words.
Mot* Analex::AnalyseMotJeton(int32_t jeton, bool secondEssai)
{
    // Once the analysis is given up, the costly lookup is skipped and the token gets guesses only.
    if (estAbandon) {
        DevineLectures();
        return nullptr;
    }
    if (!EstEnEtatPhrase() || jeton < 0 || jeton >= monNbJetons) return nullptr;
    // Starts again from a high value, so that the figure left by another token does not weigh on
    // this one.
    monInfoLangue.monPlusPetitNbErreurs = 30000;
    const int32_t longueur = LongueurJeton(jeton);
    // Short means fewer than four bytes, and only on the first try.
    const bool court = longueur < 4 && !secondEssai;
    int32_t position = -1;
    // A token of signs only (a dash, a quote, a middle dot...) that has an
    // exact reading of its own is no misspelt word: the spelling lookup
    // would propose words for it. A sign without one is still looked up, so
    // that every token has a reading.
    if (EstSigneSeul(DonneTexteJeton(jeton), longueur))
        if (Mot* lu = ChercheMotDansListe([](Mot* m, void*) { return m->EstRetenu() && EstExactSansMorpho0(m); },
                                          nullptr, ListeDebut(jeton), false))
            return lu;
    const bool chercher = DonneServicesEtapesAnalex()->DoitChercherMot(*this, jeton, &position);
    // The count is compared after the lookup: a list that is not empty does not prove that this
    // call accepted something.
    const int32_t avant = monNbLecturesAcceptees;
    // In recovery mode a short word is not looked up at first. The end of the method takes a
    // reading it already has, or calls again with secondEssai.
    if (chercher && !(estEnModeRecup && court)) {
        monInfo.maPosJeton = jeton;
        const char* ecrit = DonneTexteJeton(jeton);
        estMajuscule = EstMajusculeOctet(ecrit[0]) || jeton == 0;
        const uint8_t casse = DonneCasseJeton(jeton);
        // Wider than the test at the start of the pass: outside a pattern request, a capital
        // consonant is also accepted in a word of case 2, in a single letter of case 6, and in a
        // letter followed by an apostrophe within the same token.
        estMajusculeBis =
            !EstMajusculeOctet(ecrit[0]) || std::strchr("AEIOUY", ecrit[0]) != nullptr || jeton == 0 ||
            (!estRequeteMotif && (casse == 2 || (casse == 6 && longueur == 1) ||
                                  (longueur == 2 && EstApostropheOctet(static_cast<unsigned char>(ecrit[1])))));
        if (Dico* dico = dynamic_cast<Dico*>(monDicoConsulte)) {
            // The short-word state holds for this lookup only, also when it
            // throws.
            struct EtatCourt {
                // References to the two members, followed by copies of their old values. The
                // initialiser reads the old values before the members are changed below.
                bool& court;
                int32_t& jetons;
                bool ancienCourt;
                int32_t anciensJetons;
                ~EtatCourt()
                {
                    court = ancienCourt;
                    jetons = anciensJetons;
                }
            } garde{estFormeCourte, mesJetonsRestants, estFormeCourte, mesJetonsRestants};
            // The walk spends the sentence's steps (kept back when it throws).
            EtatRechercheMots& etat = DonneEtatRecherche();
            struct PasPhrase {
                // The sentence has one allowance of steps for the lookups of all its words. What
                // this walk leaves is handed back, then the state gets -1 and INT_MAX so that
                // neither limit is carried over to the next walk.
                EtatRechercheMots& etat;
                long& pas;
                ~PasPhrase()
                {
                    pas = etat.pasMarcheRestants;
                    etat.pasMarcheRestants = -1;
                    etat.correctionsRefusees = INT_MAX;
                }
            } pasPhrase{etat, monPasMarchePhrase};
            etat.pasMarcheRestants = monPasMarchePhrase;
            // The walk leaves the branches of readings the filter refuses.
            etat.correctionsRefusees = CorrectionsToujoursRefusees();
            estFormeCourte = court;
            // An empty token after the word belongs with it, so the walk may then cover two tokens
            // instead of one.
            mesJetonsRestants = jeton + 1 < monNbJetons && LongueurJeton(jeton + 1) <= 0 ? 2 : 1;
            etat.debutTexte = monInfo.maChaineDebut;
            etat.etat = monInfo.monEtat;
            etat.finRequise = nullptr;
            dico->AnalyseForme(monInfo.maChaineDebut + maCellule->mesJetons[jeton].debutCopie,
                               monInfo.maChaineDebut + maCellule->maLongueurJetons, -1);
            // Needs the corrections of the walk to be filed already, as it compares them with each
            // other.
            PrefereCorrectionsAccents(jeton);
        }
    }
    if (monNbLecturesAcceptees > avant && mesMotsTexte != nullptr && mesMotsTexte->Debut != nullptr)
        return MotDe(mesMotsTexte->Debut);
    // DevineLectures takes its token from monInfo, so the position is set first. The lookup may
    // have been skipped, in which case it was not set above.
    if (!estEnModeRecup && (DonneDrapeauxJeton(jeton) & kBitSansDevinette) == 0) {
        monInfo.maPosJeton = jeton;
        DevineLectures();
        return nullptr;
    }
    // Any reading of the token will do here. Without one the method calls itself once: with
    // secondEssai true the word no longer counts as short, so the call cannot repeat.
    if (court) {
        Mot* m = ChercheMotDansListe([](Mot*, void*) { return true; }, nullptr, ListeDebut(jeton), false);
        return m != nullptr ? m : AnalyseMotJeton(jeton, true);
    }
    return nullptr;
}

// A word that only lacks or misplaces its accents («tres», «ètape») was
// meant as the word with them: when the lookup found such a correction over
// the token, the corrections that change letters over the same span are set
// aside.
void Analex::PrefereCorrectionsAccents(int32_t jeton)
{
    // Two walks are needed, because the accent-only correction may stand in the list after the
    // ones it pushes out. For «tres», finding «très» sets aside the corrections that put in
    // another letter.
    Liste* liste = ListeDebut(jeton);
    if (liste == nullptr) return;
    const char* texte = DonneTexteJeton(jeton);
    const int32_t longueur = LongueurJeton(jeton);
    const auto correction = [](const Mot* m) { return m->EstRetenu() && m->DonneEcart() > 0 && !m->ADrapeauMorpho0(); };
    const auto accents = [&](const Mot* m) {
        // Only the span of the single token is considered; corrections covering more tokens are
        // neither a reason nor a target.
        return m->DonneFin() == jeton + 1 && EgalPlies(m->DonneForme(), -1, texte, longueur);
    };
    bool trouve = false;
    for (Cellule* c = liste->Debut; c != nullptr && !trouve; c = c->suivant) {
        const Mot* m = MotDe(c);
        trouve = m != nullptr && correction(m) && accents(m);
    }
    if (!trouve) return;
    for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
        Mot* m = MotDe(c);
        if (m != nullptr && correction(m) && m->DonneFin() == jeton + 1 && !accents(m)) EcarteLecture(m, 1);
    }
}

void Analex::DevineLectures()
{
    // Guesses readings for the token at monInfo.maPosJeton from its shape. The cases are tried in
    // order and the first that fits ends the search: proper noun, adverb, verb endings, then two
    // plain categories.
    if (!EstEnEtatPhrase()) return;
    const int32_t t = monInfo.maPosJeton;
    if (t < 0 || t >= monNbJetons) return;
    const char* ecrit = DonneTexteJeton(t);
    const int32_t longueur = LongueurJeton(t);
    const char* plie = monInfo.maChaineDebut + maCellule->mesJetons[t].debutCopie;
    if (longueur <= 0) return;
    if (ResembleNomPropre(ecrit, longueur)) {
        int32_t run = LongueurNomPropre(ecrit, monInfo.maChaineDebutOrig + maCellule->maLongueurJetons);
        int32_t fin = t + 1;
        if (run > 0) {
            const int32_t f = DonneJetonDePosition(ecrit, ecrit + run, t);
            fin = f < 0 ? monNbJetons : f;
        } else {
            // The token looks like a name but starts no run, so it is filed alone over its own
            // length.
            run = longueur;
        }
        CreeMotInconnu(ecrit, plie, run, t, fin, 68, 102, false, nullptr, true);
        return;
    }
    // One digit, sign or blank is enough to give up: the guesses below rest on word endings.
    for (int32_t i = 0; i < longueur; ++i)
        if (!EstLettreOctet(ecrit[i])) return;
    if (FinitCommeAdverbe(plie, longueur)) {
        CreeMotInconnu(ecrit, plie, longueur, t, t + 1, 35, 102, false, nullptr, true);
        CreeMotInconnu(ecrit, plie, longueur, t, t + 1, 45, 64, false, nullptr, true);
        return;
    }
    LemmeDevine candidats[kNbReglesTerminaisons];
    int nb = 0;
    // The form must be shorter than the text buffer of a lemma, otherwise the ending rules are not
    // tried.
    if (longueur < kTailleTexteLemme && DevineLemme(plie, longueur, candidats, nb, false, false) && nb > 0) {
        // Several rules may lead to the same lemma. They are joined first, so that it gives one
        // reading with all its tenses and not several near copies.
        FusionneCandidats(candidats, nb);
        for (int i = 0; i < nb; ++i) {
            const LemmeDevine& c = candidats[i];
            if (!c.monPremierDrapeau && !c.monSecondDrapeau) continue;  // merged into an earlier one
            // A weight of zero means that the rule proposes no verb. The candidate is passed along
            // to carry the lemma and the forms it allows.
            if (c.maRegle.poids[0] != 0)
                CreeMotInconnu(ecrit, plie, longueur, t, t + 1, 151, c.maRegle.poids[0], false, &c, true);
        }
        // The other categories follow the first candidate alone. It cannot have been merged away,
        // since merging clears the later of two candidates.
        const LemmeDevine& premier = candidats[0];
        // For these variants with a gender, the verb readings are left as the only guesses.
        if ((premier.maRegle.variante == 6 || premier.maRegle.variante == 7) && premier.maRegle.genre != 0) return;
        if (premier.maRegle.poids[1] != 0)
            CreeMotInconnu(ecrit, plie, longueur, t, t + 1, 45, premier.maRegle.poids[1], false, nullptr, true);
        if (premier.maRegle.poids[2] != 0 && (premier.maRegle.modes & 0x40) == 0)
            CreeMotInconnu(ecrit, plie, longueur, t, t + 1, 51, premier.maRegle.poids[2], false, nullptr, true);
        return;
    }
    // Reached when no ending rule applied. Longer words get no guess at all.
    if (longueur < kLongueurMotLue) {
        CreeMotInconnu(ecrit, plie, longueur, t, t + 1, 45, 102, false, nullptr, true);
        CreeMotInconnu(ecrit, plie, longueur, t, t + 1, 51, 102, false, nullptr, true);
    }
}

std::string DonneLemmeDevine(const char* forme, int32_t longueur, const LemmeDevine& devinette)
{
    // Builds the lemma from the form: keep the radical, take off monNbARemplacer bytes, add
    // monNbGardes bytes of monTexte, the last two only with an alternation. A radical of 5 with 2
    // replaced and 3 kept gives 3 + 3 = 6 bytes. A radical of 0 or longer than the form keeps the
    // whole form.
    if (forme == nullptr || longueur <= 0) return {};
    std::string lemme(
        forme, static_cast<std::size_t>(devinette.maLongueurRadical > 0 && devinette.maLongueurRadical <= longueur
                                            ? devinette.maLongueurRadical
                                            : longueur));
    if (devinette.monAlternance) {
        const auto n = static_cast<std::size_t>(devinette.monNbARemplacer);
        // The sizes are unsigned: without the test, taking off more than there is would wrap round
        // to a huge length.
        lemme.resize(n <= lemme.size() ? lemme.size() - n : 0);
    }
    const auto garde = static_cast<std::size_t>(devinette.monNbGardes);
    // The count must be smaller than the text buffer, otherwise nothing is added.
    if (devinette.monAlternance && garde < sizeof(devinette.monTexte)) lemme.append(devinette.monTexte, garde);
    return lemme;
}

void FusionneCandidats(LemmeDevine* candidats, int n)
{
    // Joins the candidates of one form that share a lemma into the earliest of them. The array
    // keeps its size and order; a merged entry is recognised by its two cleared flags.
    if (candidats == nullptr) return;
    const auto finDe = [](const LemmeDevine& c) { return c.maLongueurRadical + c.monNbGardes; };
    for (int i = 0; i < n; ++i) {
        LemmeDevine& a = candidats[i];
        // Skips entries already merged and those whose modes hold 0x40, which stay separate.
        if ((!a.monPremierDrapeau && !a.monSecondDrapeau) || (a.maRegle.modes & 0x40) != 0) continue;
        for (int j = i + 1; j < n; ++j) {
            LemmeDevine& b = candidats[j];
            if ((!b.monPremierDrapeau && !b.monSecondDrapeau) || (b.maRegle.modes & 0x40) != 0) continue;
            // Equal totals with equal counts of kept bytes mean equal radicals, since both are cut
            // from the same form. Comparing the kept bytes then settles the rest.
            if (finDe(a) != finDe(b) || a.monNbGardes != b.monNbGardes ||
                std::memcmp(a.monTexte, b.monTexte, static_cast<std::size_t>(a.monNbGardes)) != 0)
                continue;
            // These fields are bit masks, so joining them keeps what each rule allowed: tenses 1
            // and 2 become 3.
            a.maRegle.modes = static_cast<uint8_t>(a.maRegle.modes | b.maRegle.modes);
            a.maRegle.temps = static_cast<uint8_t>(a.maRegle.temps | b.maRegle.temps);
            a.maRegle.personnes = static_cast<uint8_t>(a.maRegle.personnes | b.maRegle.personnes);
            b.monPremierDrapeau = false;
            b.monSecondDrapeau = false;
        }
    }
}

int Analex::SepareMotColle()
{
    // Splits a word such as «lhomme» into «l» and «homme», or «quil» into «qu» and «il». It
    // answers 1 after moving the position on, and 0 with the position unchanged; readings are
    // filed only once both parts have some.
    if (!EstEnEtatPhrase()) return 0;
    const int32_t t = monInfo.maPosJeton;
    const char* ecrit = DonneTexteJeton(t);
    const int32_t longueur = LongueurJeton(t);
    if (longueur < 2) return 0;
    // A capital inside the sentence suggests a name, so such a word is split only if it opens the
    // sentence or the whole sentence has case 2.
    if (EstMajusculeOctet(ecrit[0]) && t != 0 && DonneCasseJetons(0, monNbJetons) != 2) return 0;
    // The rest of the word is filed on the next token position, which must be
    // the empty one the cutter leaves after such a word: a next token with
    // text of its own is another word, which these readings would cover.
    if (t + 1 >= monNbJetons || LongueurJeton(t + 1) > 0) return 0;
    // An elidable letter, or "qu", glued to a word that begins with a vowel
    // or h.
    int sorte = 0;
    int32_t coupe = 0;
    // At least three bytes are required, because the third one is read to check the vowel or h.
    if (longueur >= 3 && SorteElidable(ecrit, 2) == 2 && EstVoyelleOuH(ecrit[2])) {
        sorte = 2;
        coupe = 2;
    } else if (SorteElidable(ecrit, 1) == 1 && EstVoyelleOuH(ecrit[1])) {
        sorte = 1;
        coupe = 1;
    }
    if (sorte == 0) return 0;
    Liste* elisions = new (monTasCourant) Liste(monTasCourant);
    if (AjouteElisions(ecrit, sorte, elisions) == 0) return 0;
    // Strict: the rest must exist exactly as written. With corrections allowed, almost any word
    // beginning with one of these letters could be split.
    Liste* reste = AnalyseFormeFiltree(ecrit + coupe, longueur - coupe, true, nullptr);
    if (reste == nullptr || reste->Debut == nullptr) return 0;
    // Both parts take their case from token t, the one that holds the text; token t + 1 is empty.
    const uint8_t casse = DonneCasseJeton(t);
    for (Cellule* c = elisions->Debut; c != nullptr; c = c->suivant)
        AjouteLectureSurJetons(MotDe(c), t, t + 1, t, SignaleApostropheRequise);
    for (Cellule* c = reste->Debut; c != nullptr; c = c->suivant)
        AjouteLectureSurJetons(MotDe(c), t + 1, t + 2, t, SignaleApostropheRequise);
    // Must run before the position moves, since the guesses are made for the token at that
    // position.
    if (casse == 4) DevineLectures();
    ++monInfo.maPosJeton;
    return 1;
}

void Analex::AjoutePremierePersonneInversee(int32_t t)
{
    constexpr unsigned char kEAigu = 0x8E;   // é
    constexpr unsigned char kEGrave = 0x8F;  // è
    const int32_t longueur = LongueurJeton(t);
    // Reads «aimé» in «aimé-je» as the first person of «aimer». The word, the hyphen and «je» must
    // be three tokens in the sentence, and the length is bounded by the buffer below.
    if (longueur < 2 || longueur > kPlusLongueConcatenation || t + 2 >= monNbJetons) return;
    const char* plie = monInfo.maChaineDebut + maCellule->mesJetons[t].debutCopie;
    const auto derniere = static_cast<unsigned char>(plie[longueur - 1]);
    if (derniere != kEAigu && derniere != kEGrave) return;
    // The word, a hyphen and «je», glued.
    const char* je = monInfo.maChaineDebut + maCellule->mesJetons[t + 2].debutCopie;
    // No blank may stand after the word or after the hyphen, so «aimé - je» is left alone.
    if (LongueurJeton(t + 1) != 1 || DonneTexteJeton(t + 1)[0] != '-' || LongueurJeton(t + 2) != 2 || je[0] != 'j' ||
        je[1] != 'e' || DonneEspacesJeton(t) != 0 || DonneEspacesJeton(t + 1) != 0)
        return;
    // The plain form: the accented e is the e of the first person («aime»,
    // «puisse», «eusse»). A reading of it whose inverted first person, as
    // the verb writes it, is the token becomes a reading of the token.
    char forme[kPlusLongueConcatenation + 1];
    // The accented e is one byte in Mac Roman, so replacing the last byte gives «aime» with the
    // same length.
    std::memcpy(forme, plie, static_cast<std::size_t>(longueur));
    forme[longueur - 1] = 'e';
    forme[longueur] = 0;
    Liste* lectures = AnalyseFormeFiltree(forme, longueur, true, nullptr);
    if (lectures == nullptr) return;
    struct Temps {
        // The first two fields are masks tested against the reading; the code selects the same
        // tense in FormeInversion.
        uint16_t mode;
        uint16_t temps;
        int code;
    };
    // Indicative present, subjunctive present and imperfect: first person
    // singular.
    constexpr Temps kTemps[] = {{1, 1, 0}, {2, 1, 24}, {2, 2, 30}};
    for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
        auto* verbe = dynamic_cast<Mot_Verbe*>(MotDe(c));
        if (verbe == nullptr || verbe->DonneCategorie() != 151 || (verbe->DonnePersonnesCourantes() & 1) == 0 ||
            (verbe->DonneNombreCourant() & 1) == 0)
            continue;
        // The first tense whose inverted form matches the token ends the loop, so one verb reading
        // yields at most one new reading.
        for (const Temps& k : kTemps) {
            if ((verbe->DonneModesCourants() & k.mode) == 0 || (verbe->DonneTempsCourants() & k.temps) == 0) continue;
            char inverse[kPlusLongueConcatenation + 8];
            int32_t n = 0;
            // The variant is asked for when the token ends in è, so that both spellings are
            // recognised, each compared with its own form.
            verbe->FormeInversion(inverse, sizeof inverse, &n, k.code,
                                  derniere == kEGrave ? Mot_Verbe::kFormeVariante : uint16_t{0});
            // The verb writes its own inverted form and it must equal the token byte for byte.
            // This rejects forms in -e whose inversion is spelled otherwise.
            if (n != longueur || std::memcmp(inverse, plie, static_cast<std::size_t>(longueur)) != 0) continue;
            // A copy is changed, which leaves the reading of «aime» in the list as it was.
            Mot* lecture = verbe->Duplique(monTasCourant);
            if (lecture == nullptr) break;
            lecture->MetsFormes(plie, plie, longueur);
            lecture->MetsFormesInitiales(plie, plie, longueur);
            // The plain form may stand for several persons and tenses. Here it is narrowed to the
            // tense found, first person singular.
            lecture->MetsMorphoVerbe(k.mode, k.temps, 1, lecture->DonneGenreCourant(), 1);
            lecture->MetsEtatBit2(true);
            AjouteLectureSurJetons(lecture, t, t + 1, t, nullptr);
            break;
        }
    }
}

bool Analex::AjouteLectureSurJetons(Mot* mot, int32_t debut, int32_t fin, int32_t jetonCasse, void (*signal)(Mot*))
{
    // Places a reading on tokens debut to fin - 1 and files it through the filter. True means
    // accepted. An empty or outlying span is refused before the reading is changed.
    if (mot == nullptr || debut < 0 || fin <= debut || fin > monNbJetons) return false;
    mot->MetsDebut(debut);
    mot->MetsFin(fin);
    // The case comes from a token named apart, because the one where the reading starts may be
    // empty, as after the split of a glued word.
    const uint8_t casse = DonneCasseJeton(jetonCasse);
    mot->MetsCasse(casse);
    if (casse == 2 || casse == 6) mot->MetsMajusculeInitiale(true);
    uint8_t a = 0;
    uint8_t b = 0;
    DonneCodesForme(fin - 1, a, b);
    mot->MetsCodesForme(a, b);
    // The filter of the readings files the accepted ones.
    if (!FiltreLecture(mot)) return false;
    // The signal runs only on an accepted reading, so a refused one leaves no message.
    if (signal != nullptr) signal(mot);
    return true;
}

void Analex::EssaieTerminaisonsVerbales()
{
    // Tries the token with another verb ending: each row of the table gives an ending, a
    // replacement, a test of the context, a filter of the readings and a signal. Several rows may
    // apply to one token.
    if (!EstEnEtatPhrase()) return;
    const int32_t t = monInfo.maPosJeton;
    const int32_t longueur = LongueurJeton(t);
    if (longueur <= 1 || longueur > kPlusLongueConcatenation) return;
    const char* plie = monInfo.maChaineDebut + maCellule->mesJetons[t].debutCopie;
    // The token as written, for the signals.
    char ecrit[kPlusLongueConcatenation + 1];
    std::memcpy(ecrit, DonneTexteJeton(t), static_cast<std::size_t>(longueur));
    ecrit[longueur] = 0;
    const uint8_t casse = DonneCasseJeton(t);
    // The mask accepts cases 2, 4 and 6, while case 1 gives false.
    const bool majuscule = !estRequeteMotif && (casse & 0x6) != 0;
    int32_t fin = t + 1;
    // An empty token after the word is covered too, so that the readings end where the next word
    // begins.
    if (fin < monNbJetons && LongueurJeton(fin) <= 0) ++fin;
    // The table is closed by a row with an empty ending.
    for (const LigneTerminaisonVerbale* ligne = TableTerminaisonsVerbales; ligne->terminaison[0] != 0; ++ligne) {
        const auto lt = static_cast<int32_t>(std::strlen(ligne->terminaison));
        // At least one byte must remain before the ending. A word of 7 bytes with an ending of 2
        // keeps 5, and a replacement of 1 byte gives a form of 6.
        const int32_t radical = longueur - lt;
        if (radical <= 0 || std::memcmp(plie + radical, ligne->terminaison, static_cast<std::size_t>(lt)) != 0)
            continue;
        // A row without a test is skipped, whereas further down a missing filter lets all retained
        // readings through and a missing signal just reports nothing.
        if (ligne->test == nullptr || !ligne->test(*this, t, longueur, radical, majuscule)) continue;
        const auto lr = static_cast<int32_t>(std::strlen(ligne->remplacement));
        char forme[kPlusLongueConcatenation + 12];
        // Leaves room for the closing zero; a form that would not fit is skipped, not cut.
        if (radical + lr >= static_cast<int32_t>(sizeof forme)) continue;
        std::memcpy(forme, plie, static_cast<std::size_t>(radical));
        std::memcpy(forme + radical, ligne->remplacement, static_cast<std::size_t>(lr));
        forme[radical + lr] = 0;
        Liste* lectures =
            AnalyseForme(forme, radical + lr, false, false, true, true, false, false, 10, monTasPhrase, nullptr, 0);
        if (lectures == nullptr) continue;
        for (Cellule* c = lectures->Debut; c != nullptr; c = c->suivant) {
            Mot* m = MotDe(c);
            if (m == nullptr || !m->EstRetenu() || (ligne->filtre != nullptr && !ligne->filtre(m))) continue;
            // The analysis worked on a separate buffer, so the readings must be given the place of
            // the token before the filter sees them.
            m->MetsDebut(t);
            m->MetsFin(fin);
            m->MetsCasse(casse);
            if (casse == 2 || casse == 6) m->MetsMajusculeInitiale(true);
            uint8_t a = 0;
            uint8_t b = 0;
            DonneCodesForme(fin - 1, a, b);
            m->MetsCodesForme(a, b);
            // The signal is given the token as typed, since the reading holds the replaced form.
            if (FiltreLecture(m) && ligne->signal != nullptr) ligne->signal(*this, m, ecrit);
        }
    }
}

void Analex::AjouteNomPropreCompose(int32_t t)
{
    // Files a name spread over at least two tokens, unless the readings already present speak
    // against it. Two more tokens must follow t within the range.
    if (!EstEnEtatPhrase() || t < 0 || t >= maFinJetons - 2) return;
    if ((DonneDrapeauxJeton(t) & (kBitTiretColle | kBitTiretLien)) != 0) return;
    const char* ecrit = DonneTexteJeton(t);
    // A sentence that opens with «L» and an apostrophe begins with the article, so the capital
    // says nothing about a name.
    if (t == 0 && LongueurJeton(t) == 1 && ecrit[0] == 'L' && t + 1 < monNbJetons && LongueurJeton(t + 1) == 1 &&
        EstApostropheOctet(static_cast<unsigned char>(DonneTexteJeton(t + 1)[0])))
        return;
    const int32_t run = LongueurNomPropre(ecrit, monInfo.maChaineDebutOrig + maCellule->maLongueurJetons);
    if (run <= 0) return;
    const int32_t f = DonneJetonDePosition(ecrit, ecrit + run, t);
    const int32_t d = f < 0 ? monNbJetons : f;
    Liste* l = ListeDebut(t);
    if (l != nullptr)
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
            Mot* m = MotDe(c);
            if (m == nullptr) continue;
            const char* forme = m->DonneForme();
            // The same name over the same tokens is already there; filing it again would make a
            // duplicate.
            if (m->DonneFin() == d && forme != nullptr && static_cast<int32_t>(std::strlen(forme)) == run &&
                std::memcmp(forme, ecrit, static_cast<std::size_t>(run)) == 0)
                return;
            if ((m->DonneCategorie() == 69 || m->DonneCategorie() == 133) && m->DonneFin() != d) return;
        }
    if (d - t < 2) return;
    const auto pronom = [](Mot* m, void*) { return EstPronomPersonnelOuDemonstratif(m); };
    // A run that has a personal or demonstrative pronoun in its last two tokens is not taken as a
    // name.
    if (ChercheMotDansIntervalle(d - 2, d, pronom, nullptr) != nullptr) return;
    CreeMotInconnu(ecrit, monInfo.maChaineDebut + maCellule->mesJetons[t].debutCopie, run, t, d, 68, 102, false,
                   nullptr, true);
}

void Analex::AjouteIdentificateur(int32_t t)
{
    // Files a single reading for an identifier such as «mon_nom». The underscore may cut it into
    // several tokens, so the scan follows the bytes to the first other separator.
    if (!EstEnEtatPhrase() || t < 0 || t >= monNbJetons) return;
    const char* ecrit = DonneTexteJeton(t);
    const char* fin = monInfo.maChaineDebutOrig + maCellule->maLongueurJetons;
    const char* p = ecrit;
    bool lettre = false;
    bool chiffre = false;
    bool souligne = false;
    for (; p < fin && !(EstSeparateurMacRoman(*p) && *p != '_'); ++p) {
        if (*p == '_')
            souligne = true;
        else if (ClasseCar(*p) == kClasseChiffre)
            chiffre = true;
        else if (EstLettreOctet(*p))
            lettre = true;
    }
    // Needs a letter and an underscore, and no digit: «mon_nom» passes, «var_1» and «_» do not.
    if (!lettre || chiffre || !souligne) return;
    const auto longueur = static_cast<int32_t>(p - ecrit);
    const int32_t f = DonneJetonDePosition(ecrit, p, t);
    CreeMotInconnu(ecrit, monInfo.maChaineDebut + maCellule->mesJetons[t].debutCopie, longueur, t,
                   f < 0 ? monNbJetons : f, 68, 128, true, nullptr, true);
}

int Analex::AjouteElisions(const char* forme, int sorte, Liste* liste)
{
    // Appends the fixed readings of an elided word to the list and answers how many. Zero makes
    // SepareMotColle give up. Placing the readings on tokens is left to the caller.
    if (forme == nullptr || liste == nullptr) return 0;
    const int* numeros = nullptr;
    int nombre = 0;
    char lettre = static_cast<char>(InfoCar(forme[0]).plie);
    if (sorte == 2) {
        numeros = kElisionsQu;
        nombre = 5;
    } else {
        for (const Elision& e : kElisions)
            if (e.lettre == lettre) {
                numeros = e.numeros;
                while (nombre < 5 && e.numeros[nombre] != 0) ++nombre;
            }
    }
    if (numeros == nullptr || monTasCourant == nullptr) return 0;
    // The elided word as written followed by the typographic apostrophe.
    const int32_t lettres = sorte == 2 ? 2 : 1;
    constexpr char kApostrophe = '\xD5';
    // Gives «l’» in two bytes or «qu’» in three, closed by a zero, which fills the four places at
    // most.
    char ecrit[4] = {forme[0], lettres == 2 ? forme[1] : kApostrophe, lettres == 2 ? kApostrophe : '\0', '\0'};
    char plie[4] = {lettre, lettres == 2 ? 'u' : kApostrophe, lettres == 2 ? kApostrophe : '\0', '\0'};
    const int32_t longueur = lettres + 1;
    int ajoutes = 0;
    for (int i = 0; i < nombre; ++i) {
        Mot* m = DonneMotEternel(numeros[i], monTasCourant);
        if (m == nullptr) continue;
        // For a single letter both forms keep the case as typed; for «qu» the second one is
        // folded.
        m->MetsFormes(ecrit, sorte == 2 ? plie : ecrit, longueur);
        m->MetsFormesInitiales(ecrit, sorte == 2 ? plie : ecrit, longueur);
        // Every reading of an elided word is written elided (word flag B).
        m->MetsEtatBit2(true);
        // «l’» stands before words of either gender, so the reading must not impose one.
        if (lettre == 'l' && sorte == 1) m->MetsGenreCourant(3);
        liste->AjouteFin(m);
        ++ajoutes;
    }
    return ajoutes;
}

void Analex::AjouteMotsLies()
{
    // Treats elidable words over several tokens, in three steps: a comma or a blank where the
    // apostrophe belongs, two pieces that make one word, and a doubled apostrophe. The range of
    // tokens is clipped to the sentence first.
    if (!EstEnEtatPhrase()) return;
    const int32_t premier = monPremierJeton < 0 ? 0 : monPremierJeton;
    const int32_t fin = maFinJetons > monNbJetons ? monNbJetons : maFinJetons;
    const auto apostropheSeule = [this](int32_t i) {
        return i < monNbJetons && LongueurJeton(i) == 1 &&
               EstApostropheOctet(static_cast<unsigned char>(DonneTexteJeton(i)[0]));
    };
    // True when no blank follows token i, which means that it touches the next one.
    const auto colle = [this](int32_t i) { return i >= 0 && DonneEspacesJeton(i) == 0; };
    // Builds fresh readings of the elided word at token i on each call and files them over tokens
    // a to b - 1, with the signal of the case.
    const auto elisions = [this](int32_t i, int32_t a, int32_t b, void (*signal)(Mot*)) {
        Liste* l = new (monTasCourant) Liste(monTasCourant);
        AjouteElisions(DonneTexteJeton(i), SorteElidable(DonneTexteJeton(i), LongueurJeton(i)), l);
        for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) AjouteLectureSurJetons(MotDe(c), a, b, i, signal);
    };
    for (int32_t i = premier; i < fin - 1; ++i) {
        const int sorte = SorteElidable(DonneTexteJeton(i), LongueurJeton(i));
        if (sorte == 0) continue;
        int32_t k = 0;
        bool joint = false;
        const char* suivant = DonneTexteJeton(i + 1);
        const bool avantSepare =
            i == premier || !colle(i - 1) || EstSeparateurDebut(static_cast<unsigned char>(DonneTexteJeton(i - 1)[0]));
        // A comma, or the low quote 0xE2 of Mac Roman that resembles it, typed for the apostrophe,
        // as in «l,homme». It must touch the next word, and the letter must not be the end of
        // another word.
        if (LongueurJeton(i + 1) == 1 && (suivant[0] == ',' || static_cast<unsigned char>(suivant[0]) == 0xE2) &&
            colle(i + 1) && (i == 0 || avantSepare)) {
            elisions(i, i, i + 2, SignaleApostropheVirgule);
            k = 2;
        } else if (colle(i) || (i > 0 && colle(i - 1) &&
                                !EstSeparateurDebut(static_cast<unsigned char>(DonneTexteJeton(i - 1)[0])))) {
            // The letter touches a neighbour, so only a true apostrophe after it lets the two
            // pieces be tried as one word. The elided reading itself is not filed here, as nothing
            // is missing.
            if (!apostropheSeule(i + 1)) continue;
            k = 2;
            joint = true;
        } else {
            // The letter stands apart: «l homme» covers one token, «l 'homme» two, the stray
            // apostrophe included.
            k = apostropheSeule(i + 1) ? 2 : 1;
            elisions(i, i, i + k, SignaleApostropheRequise);
        }
        // 2. The two pieces read as one word.
        const int32_t j = i + k;
        // With «d'avantage», i = 0 and j = 2: the pieces give «davantage», 1 + 8 = 9 bytes, filed
        // over tokens 0 to 2 as a needless apostrophe. «d avantage» gives the same word, signalled
        // as a needless separation.
        if (j < fin && LongueurJeton(i) + LongueurJeton(j) <= kPlusLongueConcatenation) {
            char texte[kPlusLongueConcatenation + 1];
            const int32_t li = LongueurJeton(i);
            const int32_t lj = LongueurJeton(j);
            std::memcpy(texte, DonneTexteJeton(i), static_cast<std::size_t>(li));
            std::memcpy(texte + li, DonneTexteJeton(j), static_cast<std::size_t>(lj));
            texte[li + lj] = 0;
            // Not strict, so a corrected reading of the joined word is accepted as well.
            if (Liste* l = AnalyseFormeFiltree(texte, li + lj, false, nullptr)) {
                int32_t bout = j + 1;
                // The empty token after the second piece is covered, so that the reading ends
                // where the next word starts.
                if (bout < monNbJetons && LongueurJeton(bout) <= 0) ++bout;
                for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                    Mot* m = MotDe(c);
                    if (m == nullptr) continue;
                    m->MetsDrapeauLecture2(false);
                    m->MetsEtatElimination(3);
                    m->MetsPoids(64);
                    AjouteLectureSurJetons(m, i, bout, i, joint ? SignaleApostropheInutile : SignaleSeparationInutile);
                }
            }
        }
    }
    // 3. An elided letter followed by two apostrophes.
    for (int32_t j = premier; j + 2 < fin; ++j)
        if (SorteElidable(DonneTexteJeton(j), LongueurJeton(j)) != 0 && apostropheSeule(j + 1) &&
            apostropheSeule(j + 2))
            elisions(j, j, j + 3, SignaleApostropheDouble);
}

// Analyses a form on its own and keeps the retained readings. They are added to deja when one is
// given, otherwise to a new list. The result is null, not an empty list, when the analysis finds
// nothing.
Liste* Analex::AnalyseFormeFiltree(const char* forme, int32_t longueur, bool strict, Liste* deja)
{
    // A form longer than a word of the lexicon is skipped, never cut.
    if (forme == nullptr || longueur <= 0 || longueur > kPlusLongueConcatenation) return nullptr;
    // The buffer of the form: the pieces may lie in the sentence's copies,
    // which the analysis of a single form must not see changed.
    char texte[kPlusLongueConcatenation + 1];
    std::memcpy(texte, forme, static_cast<std::size_t>(longueur));
    texte[longueur] = 0;
    Liste* trouves = AnalyseForme(texte, longueur, false, false, true, true, true, false, 10, monTasPhrase, nullptr, 0);
    if (trouves == nullptr || trouves->Debut == nullptr) return nullptr;
    Liste* resultat = deja != nullptr ? deja : new (monTasCourant) Liste(monTasCourant);
    for (Cellule* c = trouves->Debut; c != nullptr; c = c->suivant) {
        Mot* m = MotDe(c);
        if (m == nullptr || !m->EstRetenu()) continue;
        // Strict: only the readings of the form as it is written.
        if (strict && (m->DonneEcart() != 0 || m->ADrapeauAnalyse1())) continue;
        // Matters when deja already holds readings: the same one is not listed twice.
        if (!resultat->Contient(m)) resultat->AjouteFin(m);
    }
    return resultat->Debut != nullptr ? resultat : nullptr;
}

Mot* Analex::AjouteMot(Mot* mot)
{
    // Files a reading, with special handling of hyphens and dashes. The result may be another
    // reading than the one given: an enumerator already present, or the dash put in place of a
    // hyphen. Null means that nothing was filed, either because the reading was refused or because
    // the sign was turned into flags on the next token.
    if (mot == nullptr) return nullptr;
    if (monInfo.monEtat == 10 && !mot->EstRetenu()) return nullptr;
    // A reading must cover at least one token.
    if (mot->DonneDebut() >= mot->DonneFin()) return nullptr;
    if (estEnModeRecup) {
        // In recovery mode the readings count for less: levels 0 and 6 become 5, and the weight is
        // taken at 50 percent.
        if (mot->DonneNiveau() == 0 || mot->DonneNiveau() == 6) mot->MetsNiveau(5);
        mot->AppliquePourcentagePoids(50);
    }
    const int32_t d = mot->DonneDebut();
    const char* forme = mot->DonneForme();
    // Two signs are set apart: the hyphen, of category 197 with the form «-», and the dash, of
    // category 188.
    const bool trait = mot->DonneCategorie() == 197 && forme != nullptr && std::strcmp(forme, "-") == 0;
    const bool tiret = mot->DonneCategorie() == 188;
    const bool phrase = EstEnEtatPhrase();
    if (!trait && !tiret) {
        const JetonAnalex drapeaux = DonneDrapeauxJeton(d);
        if ((drapeaux & kBitTiretLien) != 0 && d > 0) {
            // The joining sign at d - 1 has no reading, so this one starts there; otherwise no
            // reading would cover that token. With the hyphen at token 3 and the word at 4, the
            // reading runs from 3.
            mot->MetsDebut(d - 1);
            mot->MetsEtatBit4(true);
        }
        // After a dash joining two words: the byte before the token.
        if ((drapeaux & kBitTiretLong) != 0 && phrase && d > 0) {
            const char* texte = DonneTexteJeton(d);
            if (texte != nullptr && texte > monInfo.maChaineDebutOrig)
                DonneServicesEtapesAnalex()->NoteOctetAvantJeton(mot, static_cast<unsigned char>(texte[-1]));
        }
        return AjouteLecture(mot);
    }
    const char* texte = phrase ? DonneTexteJeton(d) : nullptr;
    const auto octet = [&](int decalage) -> unsigned char {
        // Outside the sentence state, or beyond either end of the text, the byte counts as a
        // blank, so the tests for letters fail there.
        if (texte == nullptr) return ' ';
        const char* p = texte + decalage;
        if (p < monInfo.maChaineDebutOrig || p >= monInfo.maChaineDebutOrig + maCellule->maLongueurJetons) return ' ';
        return static_cast<unsigned char>(*p);
    };
    const auto enumerateur = [this](int32_t jeton) {
        return ChercheMotDansListe([](Mot* m, void*) { return EstEnumerateur(m); }, nullptr, ListeDebut(jeton), false);
    };
    if (trait) {
        const unsigned char avant = octet(-1);
        const unsigned char apres = octet(1);
        if (d > 0 && EstLettreOctet(static_cast<char>(avant))) {
            // A word cut at the end of a line: a letter, the hyphen, one space that is also a
            // break, then a letter two bytes on.
            const bool unEspace = phrase && DonneEspacesJeton(d) == 1 && ASautApresJeton(d);
            if (EstLettreOctet(static_cast<char>(apres)) || (unEspace && EstLettreOctet(static_cast<char>(octet(2))))) {
                // The hyphen belongs to the word. It gets no reading, and the flag makes the
                // readings of the next token reach back over it.
                MetsDrapeauxJeton(d + 1, kBitTiretLien, true);
                return nullptr;
            }
        }
        if (d > 0) {
            const auto espaceOuPonctuation = [](unsigned char c) {
                const unsigned char k = ClasseCar(static_cast<char>(c));
                return c == ' ' || (k >= 8 && k <= 10);
            };
            if (!espaceOuPonctuation(avant) || !espaceOuPonctuation(apres))
                MetsDrapeauxJeton(d + 1, kBitTiretColle, true);
        } else if (phrase) {
            // At the head of the sentence, an enumerator reading already filed for this token is
            // kept instead of the hyphen.
            if (Mot* e = enumerateur(0)) return e;
        }
        const _Reglages* r = DonneReglages();
        if (r != nullptr && r->typographie.exigerTiret != 0) {
            // The settings require a dash here, so the fixed reading of the chosen dash takes the
            // place of the hyphen and carries the message. If it cannot be had, the hyphen is
            // filed as it is.
            Mot* long_ = DonneMotEternel(r->typographie.tirets == 2 ? 91 : 92, monTasCourant);
            if (long_ != nullptr) {
                long_->MetsDebut(d);
                long_->MetsFin(d + 1);
                long_->MetsDrapeauAnalyse1(true);
                long_->MetsCodesForme(mot->DonneCodeFormeA(), mot->DonneCodeFormeB());
                const char* texteMessage =
                    "Dans cet emploi, c’est le tiret qu’il faut utiliser, et non le trait d’union."_mr;
                // The message is copied into the heap that holds the reading it is attached to.
                char* message = monTasCourant->CopieChaine(texteMessage, std::strlen(texteMessage));
                long_->AjouteDetection(63, 2, 478, 749, 0, 4, 0, message, nullptr);
                mot = long_;
            }
        }
        return AjouteLecture(mot);
    }
    // A dash.
    if (phrase)
        if (Mot* e = enumerateur(d)) return e;
    // A dash that touches a letter on both sides joins two words. It is treated like the joining
    // hyphen, with a second flag so that the byte before the next token is noted too.
    if (EstLettreOctet(static_cast<char>(octet(-1))) && EstLettreOctet(static_cast<char>(octet(1)))) {
        MetsDrapeauxJeton(d + 1, kBitTiretLien | kBitTiretLong, true);
        return nullptr;
    }
    return AjouteLecture(mot);
}
