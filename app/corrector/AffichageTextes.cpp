// The texts that the corrector shows about one word of a displayed sentence:
// the class summary and label of each of its alternatives, and the tooltip
// of its detections.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/Tooltip.h"
#include "app/corrector/sChoixAffiche.h"
#include "app/corrector/sStats.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/styled/oSTstream.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "settings/TableInfoDetections.h"

namespace {

// Word 2 of a reading's summary: the reading has a linked word.
constexpr std::uint32_t kLectureAvecMotLie = 1u << 30;

// The length of a message's text without its closing line break; 0 for no
// text.
int LongueurTexte(const typMessageDetection* m)
{
    // A single closing break is taken off: "abc\r" gives 3, and "\r" alone gives 0, which the
    // callers treat as a message without text.
    if (m == nullptr || m->monTexte == nullptr) return 0;
    int n = static_cast<int>(std::strlen(m->monTexte));
    if (n > 0 && m->monTexte[n - 1] == '\r') --n;
    return n;
}

// The cast is unchecked: the list must hold detection messages. The cell must exist, but its data
// may be null, and callers test for that.
const typMessageDetection* Message(const Cellule* c)
{
    return static_cast<const typMessageDetection*>(c->donnee);
}

// The corrected text of choice k of the word at a token (without its
// blanks) and the original text of the word in the choice's analysis
// (without its last blanks).
void TextesDuChoix(const Affichage& affichage, const sChoixMot* choix, std::int16_t jeton, int k, std::string& corrige,
                   std::string& original)
{
    // Each choice has its own analysis, and both texts are read in that one so that they can be
    // compared.
    const std::int16_t analyse = affichage.DonneAnalyseDuChoix(choix, static_cast<std::int16_t>(k), jeton);
    std::int32_t n = 0;
    std::int32_t L = 0;
    char* texte = affichage.DonneTexteCorrige(analyse, jeton, &n, &L, nullptr, -1, nullptr);
    // The length used is L, which leaves out the last blanks, not n. A null result empties the
    // string, so that a caller reusing its strings does not see the text of the previous choice.
    corrige.assign(texte != nullptr ? texte : "", texte != nullptr ? static_cast<std::size_t>(L) : 0);
    // The buffer belongs to this function once returned, and must be released with delete[] before
    // the pointer is used again.
    delete[] texte;
    std::int32_t O = 0;
    texte = affichage.DonneTexteOriginal(analyse, jeton, &n, &O, nullptr, -1, nullptr);
    original.assign(texte != nullptr ? texte : "", texte != nullptr ? static_cast<std::size_t>(O) : 0);
    delete[] texte;
}

// The choices record of the word at a token and a new array of its
// alternatives, every field empty (its count in nb); null, no array and 0 on
// a sentence that is not displayable or a token without choices.
const sChoixMot* NouvellesAlternatives(const Affichage& a, std::int16_t jeton, std::int16_t& nb,
                                       sChoixAffiche*& tableau)
{
    // The outputs are cleared before any test, so that they are defined on every early return.
    nb = 0;
    tableau = nullptr;
    if (!a.EstAffichable() || a.mesChoixMots == nullptr || jeton < 0 || jeton >= a.monNbJetons) return nullptr;
    const sChoixMot* choix = a.mesChoixMots[jeton];
    if (choix == nullptr || choix->monNbChoix <= 0) return nullptr;
    nb = choix->monNbChoix;
    // The closing parentheses zero the plain fields. Later steps rely on it, since they set flags
    // such as estDouteux to 1 without clearing them first. The array goes to the caller, who must
    // release it with delete[].
    tableau = new sChoixAffiche[static_cast<std::size_t>(nb)]();
    return choix;
}

// The guide link kind of a message category: 2 the dictionaries, 1 a guide
// article, 0 none.
int SorteLien(std::uint16_t categorie)
{
    // The two ranges touch without overlapping: 135 gives 2, 136 gives 1, and both 132 and 935
    // give 0.
    if (categorie >= 133 && categorie <= 135) return 2;
    if (categorie >= 136 && categorie <= 934) return 1;
    return 0;
}

}  // namespace

// Two null messages are equal, a null and a real one are not. Texts are compared when both exist,
// classes when neither has one; a message with text never equals one without.
bool Affichage::MessagesEgaux(const typMessageDetection* a, const typMessageDetection* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    const int la = LongueurTexte(a);
    const int lb = LongueurTexte(b);
    // The comparison covers the whole texts, closing break included, although the lengths above
    // leave it out.
    if (la > 0 && lb > 0) return std::strcmp(a->monTexte, b->monTexte) == 0;
    if (la == 0 && lb == 0) return DonneClasseDetection(a->monNoMessage) == DonneClasseDetection(b->monNoMessage);
    return false;
}

// Only a message of gravity 2 that carries indicator 0x02 can be doubtful. The table can then
// clear it, by marking its type as reliable in a partial analysis.
bool Affichage::EstErreurDouteuse(const typMessageDetection* m)
{
    if (m == nullptr || (m->mesIndicateurs & 0x02) == 0 || m->maGravite != 2) return false;
    // The number is checked before it indexes the table. A number beyond the table has no entry to
    // clear it, so the message counts as doubtful.
    return m->monNoMessage >= kNbTypesDetection || !TableInfoDetections[m->monNoMessage].monSurEnAnalysePartielle;
}

const char* Affichage::DonneNomClasse(const typMessageDetection* m)
{
    // Class 0 marks a detection without class: it names nothing.
    const int classe = m == nullptr ? 0 : DonneClasseDetection(m->monNoMessage);
    const char* nom = classe == 0 ? nullptr : typContexte::DonneEtiquetteRemarque(classe);
    // The result is never null, so callers can read its first character without a test.
    return nom == nullptr ? "" : nom;
}

namespace {

// The messages of choice c that a class summary names: a message equal to
// the one before it left out; each with its position in the list.
std::vector<std::pair<const typMessageDetection*, int>> MessagesResumes(const sChoixMot* choix, int c)
{
    std::vector<std::pair<const typMessageDetection*, int>> retenus;
    const Liste* liste = choix != nullptr ? choix->DonneDetections(c) : nullptr;
    const typMessageDetection* precedent = nullptr;
    int i = 0;
    // The position advances for cells without data too, so it stays the place in the full list and
    // can be compared with the number of errors.
    for (const Cellule* cel = liste != nullptr ? liste->Debut : nullptr; cel != nullptr; cel = cel->suivant, ++i) {
        const typMessageDetection* m = Message(cel);
        if (m == nullptr) continue;
        // The comparison is with the message just before, even if that one was left out, not with
        // everything kept. For messages A, A, B, A the result is A at 0, B at 2 and A at 3.
        const bool egal = precedent != nullptr && Affichage::MessagesEgaux(m, precedent);
        precedent = m;
        if (!egal) retenus.emplace_back(m, i);
    }
    return retenus;
}

// The summary of the messages in the order given.
UniChaine ClassesDe(const std::vector<std::pair<const typMessageDetection*, int>>& messages, int nbErreurs,
                    bool marqueAlertes, int* nombre, bool* douteux)
{
    // The count is reset here, but douteux is only ever set to true: the caller must give it a
    // starting value.
    UniChaine classes;
    if (nombre != nullptr) *nombre = 0;
    bool premiere = true;
    for (const auto& [m, i] : messages) {
        if (douteux != nullptr && Affichage::EstErreurDouteuse(m)) *douteux = true;
        if (!premiere) classes.AjouteFin(" + ", UniChaine::kCodageMacRoman);
        premiere = false;
        if (nombre != nullptr) ++*nombre;
        const int n = LongueurTexte(m);
        // A message's own text comes before its class name, and is cut at n so that its closing
        // break does not split the summary.
        if (n > 0)
            classes.AjouteFin(m->monTexte, UniChaine::kCodageMacRoman, n);
        else
            classes.AjouteFin(Affichage::DonneNomClasse(m), UniChaine::kCodageMacRoman);
        // A position from nbErreurs on counts as an alert. With 1 error and three different
        // messages the summary reads "X + Y? + Z?". The position travels with the message, so
        // reordering the messages does not move the question marks.
        if (marqueAlertes && i >= nbErreurs) classes.AjouteFin("?", UniChaine::kCodageMacRoman);
    }
    return classes;
}

// Without an array of counts the result is 0, and every message is then past the errors and marked
// as an alert where marking is asked for.
int NbErreurs(const sChoixMot* choix, int c)
{
    return choix != nullptr && choix->DonneDetections(c) != nullptr && choix->mesNbErreurs != nullptr
               ? choix->mesNbErreurs[c]
               : 0;
}

}  // namespace

// Keeps the order of the list, whereas ResumeClasses may bring some messages forward. The index c
// is passed on unchecked.
UniChaine Affichage::ResumeMessages(const sChoixMot* choix, int c, bool marqueAlertes, int* nombre, bool* douteux)
{
    return ClassesDe(MessagesResumes(choix, c), NbErreurs(choix, c), marqueAlertes, nombre, douteux);
}

// Fills only the summary side of one alternative; its label and its kind are left to
// EtiquetteChoix. The index c serves both the choice and the array, so it must be valid in each.
void Affichage::ResumeClasses(const sChoixMot* choix, sChoixAffiche* tableau, int c) const
{
    if (tableau == nullptr) return;
    sChoixAffiche& alternative = tableau[c];
    // The underline's identifier is the corrector window's; none here.
    alternative.monIdSouligne = 0;
    auto messages = MessagesResumes(choix, c);
    // Under a selected detection prism, the classes that fall under it come
    // first, each part in list order.
    const std::uint16_t selection = monCorrecteur != nullptr ? monCorrecteur->DonnePrismeCourant() : 0;
    // Outside 72 to 162, which includes the 0 used without a controller, the list order is kept.
    // The partition has to be the stable one: if B and C of A, B, C fall under the selection, the
    // result is B, C, A.
    if (selection >= 72 && selection <= 162)
        std::stable_partition(messages.begin(), messages.end(), [&](const auto& m) {
            const std::uint16_t p = PrismeDeDetection(choix, m.first);
            // A prism of 0 means that none was found, and such a message stays in the second part.
            return p != 0 && EstSousPrisme(p, selection);
        });
    int nombre = 0;
    bool douteux = false;
    alternative.mesClasses = ClassesDe(messages, NbErreurs(choix, c), true, &nombre, &douteux);
    if (douteux) alternative.estDouteux = 1;
    // This rests on the count and not on an empty text, since a message without text or class name
    // adds nothing to the text but is still counted.
    if (nombre == 0) alternative.mesClasses = UniChaine("(correct)", UniChaine::kCodageMacRoman);
}

// The applied choice is offered as a return to the original, shown as "(*original)" with kind 2.
// Another choice shows its corrected text, with kind 3 if it differs from the original and 1 if
// not. When no condition holds, the label stays empty and the kind unchanged.
void Affichage::EtiquetteChoix(const sChoixMot& choix, int k, const char* corrige, int L, const char* original, int O,
                               sChoixAffiche& alternative)
{
    if (L < 0) L = 0;
    if (O < 0) O = 0;
    const bool plusieurs = choix.monNbChoix > 1;
    // The bytes are compared only when both lengths are equal and above 0, so memcmp never reads
    // past either text.
    const bool differe = L != O || (L > 0 && std::memcmp(corrige, original, static_cast<std::size_t>(L)) != 0);
    if (k == choix.monChoixApplique) {
        // A single choice that changes nothing has nothing to go back to, so it gets no label.
        if (O > 0 && (plusieurs || differe)) {
            alternative.monLibelle = UniChaine("(*", UniChaine::kCodageMacRoman);
            alternative.monLibelle.AjouteFin(original, UniChaine::kCodageMacRoman, O);
            alternative.monLibelle.AjouteFin(")", UniChaine::kCodageMacRoman);
            alternative.maSorte = 2;
            alternative.monLibelle.ConvertisEspacesAnalyseur();
        }
    } else if (L > 0 && (plusieurs || choix.monChoixApplique == -2 || differe)) {
        // Several choices, a real difference or an applied choice of -2 is enough for a label. The
        // last case lets a single unchanged choice be shown.
        alternative.monLibelle = UniChaine(corrige, UniChaine::kCodageMacRoman, L);
        alternative.maSorte = differe ? 3 : 1;
        alternative.monLibelle.ConvertisEspacesAnalyseur();
    }
}

// The summaries are given for every alternative, the labels only when the choices can be shown and
// their blanks agree. On return the array belongs to the caller; it is null with a count of 0 when
// there is nothing to give.
void Affichage::DonneChoixMot(std::int16_t jeton, std::int16_t& nb, sChoixAffiche*& tableau) const
{
    const sChoixMot* choix = NouvellesAlternatives(*this, jeton, nb, tableau);
    if (choix == nullptr) return;
    bool blancsDifferents = false;
    const bool offerts = ChoixAffichable(choix, jeton, &blancsDifferents) && !blancsDifferents;
    std::string corrige;
    std::string original;
    for (int k = 0; k < nb; ++k) {
        ResumeClasses(choix, tableau, k);
        if (offerts) {
            TextesDuChoix(*this, choix, jeton, k, corrige, original);
            // Lengths go with the pointers, so the texts are not read up to a terminator.
            EtiquetteChoix(*choix, k, corrige.data(), static_cast<int>(corrige.size()), original.data(),
                           static_cast<int>(original.size()), tableau[k]);
        }
        // With a single alternative there is nothing to tell apart, and the mark stays at the 0 it
        // was created with.
        if (nb > 1) tableau[k].estCourant = k == choix->monChoixCourant ? 1 : 0;
    }
}

// The text is gathered in a stream and handed over once, at the end, by RemplisBulle. A return
// after Commence leaves the tooltip started but unfilled, while a null tooltip or a sentence that
// is not displayable returns before it is touched.
void Affichage::EcrisInfobulle(Tooltip* tooltip, std::int16_t jeton) const
{
    if (tooltip == nullptr || !EstAffichable()) return;
    oSTstream flux(0);
    // A new content: the icons and links of the previous one forgotten.
    tooltip->Commence();
    // Each paragraph begins with the tabs the tooltip lays its icons
    // before (none without a corrector window).
    std::int16_t tabulations = 0, autres = 0;
    tooltip->DonneNbTabulations(tabulations, autres);
    const auto tabule = [&flux, tabulations] {
        for (std::int16_t i = 0; i < tabulations; ++i) flux.Ecris("\t");
    };
    // Handled before the token is checked, because a discontinuity message does not depend on a
    // word. It therefore passes -1 as its choice.
    if (tooltip->estDiscontinuite) {
        tooltip->AjouteBoutonLien(579, 1);
        tabule();
        flux.Ecris(
            "Elvorin n’a pas trouvé d’analyse complète pour cette phrase. Les marques de discontinuité "
            "indiquent où l’analyse achoppe; vérifiez autour de ces marques s’il manque un mot ou si une "
            "virgule est mal placée."_mr);
        tooltip->RemplisBulle(flux, -1);
        return;
    }
    if (mesChoixMots == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    const sChoixMot* choix = mesChoixMots[jeton];
    if (choix == nullptr || choix->monSouligne == nullptr) return;
    const int sorte = choix->monSouligne->DonneSorte();
    // The kind of the underline chooses the text: 3 and above list the detections of the current
    // choice, 2 explains that other spellings are possible.
    if (sorte >= 3) {
        const Liste* liste = choix->DonneDetections(choix->monChoixCourant);
        const Cellule* debut = liste != nullptr ? liste->Debut : nullptr;
        // A pass of its own, so that the warning comes before all the detections and appears once,
        // however many of them are doubtful.
        for (const Cellule* cel = debut; cel != nullptr; cel = cel->suivant) {
            if (EstErreurDouteuse(Message(cel))) {
                tabule();
                flux.Ecris("\vC1");
                flux.Ecris("Analyse partielle : diagnostic à vérifier"_mr);
                flux.Ecris("\vc\r");
                tooltip->AjouteIconeAnalysePartielle();
                break;
            }
        }
        // Runs of consecutive equal messages: a text written once per run.
        const Cellule* debutSerie = nullptr;
        for (const Cellule* cel = debut; cel != nullptr; cel = cel->suivant) {
            const typMessageDetection* m = Message(cel);
            if (m == nullptr) continue;
            // A run is compared with its first message. A different message starts a new run, so
            // A, A, B, A is written as A, B, A.
            if (debutSerie == nullptr || !MessagesEgaux(m, Message(debutSerie))) debutSerie = cel;
            bool dejaEcrit = false;
            // Within a run, only messages whose text was already met are skipped. Equality by
            // class can put messages without text together, and for those a null text counts as an
            // empty one.
            for (const Cellule* avant = debutSerie; avant != cel && !dejaEcrit; avant = avant->suivant) {
                const typMessageDetection* a = Message(avant);
                dejaEcrit = a != nullptr && std::strcmp(a->monTexte != nullptr ? a->monTexte : "",
                                                        m->monTexte != nullptr ? m->monTexte : "") == 0;
            }
            if (dejaEcrit) continue;
            const char* classe = DonneNomClasse(m);
            // For message 485 the complementary text replaces the class name as the title, unless
            // it is null or empty.
            if (m->monNoMessage == 485 && m->monTexteComplementaire != nullptr && m->monTexteComplementaire[0] != '\0')
                classe = m->monTexteComplementaire;
            tabule();
            // A detection of class 0 has no class name: no title.
            if (classe[0] != '\0') {
                flux.Ecris("\vS");
                flux.Ecris(classe);
                flux.Ecris("\vs");
                flux.Ecris(" ");
            }
            // Reached only for messages that are written, so a skipped repeat adds no link.
            tooltip->AjouteBoutonLien(m->maCategorie, SorteLien(m->maCategorie));
            flux.Ecris("– "_mr);
            // The text is written whole, with its closing break if it has one, so that the next
            // detection starts a new paragraph; the summaries cut that break off.
            flux.Ecris(m->monTexte);
        }
        if (debut == nullptr) {
            // With 2 choices, choice 0 applied and choice 1 current, the text speaks of another
            // sense. With one choice, with -1 as the applied choice, or when the applied choice is
            // also the current one, it only offers the way back.
            const bool autreChoix = choix->monNbChoix > 1 && choix->monChoixApplique != -1 &&
                                    choix->monChoixApplique != choix->monChoixCourant;
            flux.Ecris(autreChoix ? "Selon ce sens, le mot original serait correct. Effectuez la correction pour y "
                                    "revenir."_mr
                                  : "Effectuez la correction pour revenir au mot original."_mr);
        }
    } else if (sorte == 2) {
        flux.Ecris("Le mot original est peut-être correct, mais "_mr);
        // The original counts among the choices: 2 choices leave one other spelling and the
        // singular, 3 leave two and the plural.
        flux.Ecris(choix->monNbChoix < 3 ? "une autre écriture, en vert ci-dessus, est possible"_mr
                                         : "d’autres écritures, en vert ci-dessus, sont possibles"_mr);
        flux.Ecris(" selon le sens voulu. Cliquez sur chaque suggestion pour en voir l’explication."_mr);
    } else {
        return;  // kinds 0 and 1 write nothing
    }
    tooltip->RemplisBulle(flux, choix->monChoixCourant);
}

// Gives the original word, preceded by its neighbour if there is one, as in "les | chats". The
// output is emptied first, so a failed call leaves no earlier text in it.
void Affichage::DonneContexteMot(UniChaine& sortie, std::int16_t jeton) const
{
    sortie = UniChaine();
    if (!EstAffichable() || jeton < 0 || jeton >= monNbJetons) return;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    // A word can span several tokens. The neighbour is looked for from the first of them,
    // otherwise the word could be found as its own predecessor.
    DonnePlageMot(jeton, premier, dernier);
    std::int32_t longueur = 0;
    // The returned buffer is owned here, and the array form of unique_ptr releases it with
    // delete[] on every path.
    std::unique_ptr<char[]> mot(DonneTexteOriginalMot(premier, &longueur));
    if (mot == nullptr) return;
    std::int16_t precedent = premier;
    if (MotPrecedent(precedent) && precedent >= 0 && precedent < premier) {
        std::int32_t l = 0;
        std::unique_ptr<char[]> avant(DonneTexteOriginalMot(precedent, &l));
        // The separator is added only with a neighbour that has text, so the result never starts
        // with a lone bar.
        if (avant != nullptr && l > 0) {
            sortie = UniChaine(avant.get(), UniChaine::kCodageMacRoman, l);
            sortie.AjouteFin(" | ", UniChaine::kCodageMacRoman);
        }
    }
    sortie.AjouteFin(mot.get(), UniChaine::kCodageMacRoman, longueur);
}

// ---- The prism of a detection

std::uint16_t Affichage::PrismeDeDetection(const sChoixMot* choix, const typMessageDetection* message) const
{
    if (message == nullptr) return 0;
    // Both prisms stay at 0 when there are no guide services, and the function then returns 0,
    // which ResumeClasses reads as no prism.
    std::uint16_t erreur = 0;
    std::uint16_t alerte = 0;
    if (ServicesGuides* guides = DonneServicesGuides(); guides != nullptr)
        guides->DonnePrismesPourRegle(message->maCategorie, erreur, alerte);
    const bool estErreur = message->maGravite == 2;
    const int sorte = choix != nullptr && choix->monSouligne != nullptr ? choix->monSouligne->DonneSorte() : 0;
    // An error keeps its error prism only under an underline of a kind above 3. With kind 3 or
    // lower, or without an underline, it is treated as an alert.
    if (estErreur && sorte > 3) return erreur;
    const auto detection = [](std::uint16_t p) { return p >= 72 && p <= 162; };
    // The replacement is used only for an error whose own alert prism is outside 72 to 162 while
    // its error prism is inside. An error prism with parent 73 and an alert prism of 0 thus gives
    // 132; with any parent not listed, the alert prism is returned as it is.
    if (!detection(alerte) && estErreur && detection(erreur)) {
        // An error shown as an alert is classed with the alerts of its
        // family.
        switch (DonnePrismeParent(erreur)) {
            case 73: return 132;
            case 98: return 152;
            case 114: return 158;
            case 184: return 140;
            default: break;
        }
    }
    return alerte;
}

// ---- The correction panel

namespace {

// Four separate numbers are tested, not a range: a message numbered 110 does not make the result
// false. A null or empty list gives true.
bool EstMessageSans104A116(const Liste* liste)
{
    for (const Cellule* cel = liste != nullptr ? liste->Debut : nullptr; cel != nullptr; cel = cel->suivant) {
        const typMessageDetection* m = Message(cel);
        if (m == nullptr) continue;
        const int n = m->monNoMessage;
        if (n == 104 || n == 108 || n == 115 || n == 116) return false;
    }
    return true;
}

// The original text of the word at a token in an analysis: with its blanks,
// or without its last ones.
std::string TexteOriginal(const Affichage& a, std::int16_t analyse, std::int16_t jeton, bool avecBlancs)
{
    // One call gives both lengths, n with the last blanks and sans without them, and the flag
    // picks between them.
    std::int32_t n = 0;
    std::int32_t sans = 0;
    std::unique_ptr<char[]> t(a.DonneTexteOriginal(analyse, jeton, &n, &sans, nullptr, -1, nullptr));
    if (t == nullptr) return std::string();
    return std::string(t.get(), static_cast<std::size_t>(avecBlancs ? n : sans));
}

}  // namespace

// Gives either labels for a span of text or, failing that, one summary. The span can take in a
// neighbouring word, and texte then holds the original of the whole span, so that it can be set
// against the labels.
void Affichage::DonneChoixCorrection(std::int16_t jeton, std::int16_t& nb, sChoixAffiche*& tableau,
                                     UniChaine& texte) const
{
    texte = UniChaine();
    const sChoixMot* choix = NouvellesAlternatives(*this, jeton, nb, tableau);
    if (choix == nullptr) return;
    bool blancsDifferents = false;
    // Unlike in DonneChoixMot, differing blanks do not clear offerts: the span's original text is
    // still given, and only the labels are left out.
    const bool offerts = ChoixAffichable(choix, jeton, &blancsDifferents);
    if (offerts) {
        // 1. The span: a spacing or joining error reaches the neighbour.
        bool versAvant = false;
        bool versApres = false;
        bool autreMot = false;
        // Every choice is scanned before any label is built, because all labels must cover the
        // same span: one choice that reaches a neighbour widens it for all.
        for (int k = 0; k < nb; ++k) {
            const Liste* liste = choix->DonneDetections(k);
            for (const Cellule* cel = liste != nullptr ? liste->Debut : nullptr; cel != nullptr; cel = cel->suivant) {
                const typMessageDetection* m = Message(cel);
                if (m == nullptr || m->maGravite != 2) continue;
                const int n = m->monNoMessage;
                // These three numbers reach forward whatever their kind, so they are tested before
                // it.
                if (n == 341 || n == 343 || n == 344) {
                    versApres = true;
                } else if (const int sorte = ::DonneSorteDetection(n); sorte == 3 || sorte == 4) {
                    const Affiche* item =
                        DonneAffiche(DonneAnalyseDuChoix(choix, static_cast<std::int16_t>(k), jeton), jeton);
                    const sCorrectionMot* c = item != nullptr ? item->DonneCorrection() : nullptr;
                    // A correction flagged kColle reaches back to the word before. In all other
                    // cases, including a missing item or correction, the word after is taken.
                    if (c != nullptr && (c->mesDrapeaux & sCorrectionMot::kColle) != 0)
                        versAvant = true;
                    else
                        versApres = true;
                }
                if (n == 52) autreMot = true;
            }
        }
        std::int16_t premier = jeton;
        std::int16_t dernier = jeton;
        DonnePlageMot(jeton, premier, dernier);
        std::int16_t precedent = premier;
        // The wish is dropped when there is no word before, as at the start of a sentence. From
        // here on, precedent is meaningful only while versAvant is true.
        versAvant = versAvant && MotPrecedent(precedent) && precedent >= 0 && precedent < premier;
        std::int16_t suivant = dernier;
        versApres = versApres && MotSuivant(suivant, false) && suivant < monNbJetons;
        std::int16_t debutPlage = versAvant ? precedent : premier;
        std::int16_t finPlage = dernier;
        if (versApres) {
            std::int16_t p = suivant;
            // The next word may itself cover several tokens, and the span must run to its last
            // one. For a word at token 4 with a neighbour at 3 and a next word on 5 and 6, the
            // span is 3 to 6.
            DonnePlageMot(suivant, p, finPlage);
        }
        std::int32_t longueur = 0;
        std::unique_ptr<char[]> original(DonneTexteJetons(debutPlage, finPlage, &longueur, nullptr, -1, nullptr));
        if (original != nullptr) texte = UniChaine(original.get(), UniChaine::kCodageMacRoman, longueur);

        // 2. The labels of the span, choice by choice.
        if (!blancsDifferents && choix->monChoixApplique != -2) {
            for (int k = 0; k < nb; ++k) {
                const auto analyse = DonneAnalyseDuChoix(choix, static_cast<std::int16_t>(k), jeton);
                std::string libelle;
                // Blanks are kept only between the pieces: the word before keeps its own, the
                // corrected word keeps them if another follows, and the last piece loses them.
                // This gives "le " + "chat " + "noir" without a trailing blank.
                if (versAvant) libelle = TexteOriginal(*this, analyse, precedent, true);
                std::int32_t n = 0;
                std::int32_t L = 0;
                std::unique_ptr<char[]> corrige(DonneTexteCorrige(analyse, jeton, &n, &L, nullptr, -1, nullptr));
                if (corrige != nullptr) libelle.append(corrige.get(), static_cast<std::size_t>(versApres ? n : L));
                if (versApres) libelle += TexteOriginal(*this, analyse, suivant, false);
                sChoixAffiche& alternative = tableau[k];
                alternative.monLibelle =
                    UniChaine(libelle.data(), UniChaine::kCodageMacRoman, static_cast<int>(libelle.size()));
                alternative.monLibelle.ConvertisEspacesAnalyseur();
                if (nb > 1) alternative.estCourant = k == choix->monChoixCourant ? 1 : 0;
                bool estAutre = false;
                if (!versAvant && !versApres) {
                    // A label that takes in a neighbour is never marked as another word. For a
                    // word alone, message 52 on one choice marks all of them, since autreMot was
                    // gathered over every choice.
                    if (autreMot) {
                        estAutre = true;
                    } else {
                        const Affiche* item = DonneAffiche(analyse, premier);
                        const sInfoMot* info = nullptr;
                        if (item != nullptr)
                            info = item->EstFusionne()
                                       ? (item->monNbMotsFusionnes > 0 ? &item->mesMots[0].monInfo : nullptr)
                                       : &item->monInfo;
                        // Otherwise each choice is judged by its own reading: it needs the linked
                        // word bit and none of the four excluded messages. A merged item without
                        // words gives no summary to read, and so is not marked.
                        estAutre = info != nullptr && (info->mots[1] & kLectureAvecMotLie) != 0 &&
                                   EstMessageSans104A116(choix->DonneDetections(k));
                    }
                }
                alternative.estAutreMot = estAutre ? 1 : 0;
            }
            // Alternatives with labels leave without a class summary. The code below serves only
            // the cases where labels could not be made.
            return;
        }
    }
    // 3. No labels: the word's text and the summary of its first choice.
    if (!offerts) {
        std::int32_t longueur = 0;
        std::unique_ptr<char[]> mot(DonneTexteOriginalMot(jeton, &longueur));
        if (mot != nullptr) texte = UniChaine(mot.get(), UniChaine::kCodageMacRoman, longueur);
    }
    // Index 0 exists because NouvellesAlternatives returns a record only with at least one choice.
    // The other alternatives keep their empty fields.
    ResumeClasses(choix, tableau, 0);
}
