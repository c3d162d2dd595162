// The framework controller's copies of an analysed sentence's detections,
// with their proposals and explanations, into the caller's records, read
// from the sentence's display record while it still exists.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Souligne.h"
#include "app/framework/AnalyseMotUsager.h"
#include "app/framework/DetectionLib.h"
#include "app/framework/ExplicationLib.h"
#include "app/framework/LibCorr.h"
#include "app/framework/PhraseLib.h"
#include "app/framework/PropositionLib.h"
#include "app/framework/TableCodesExplication.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "engine/framework/ConversionsMacWindows.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/contexte/typMessageDetection.h"

namespace {

// The kinds of underline that stand for alternative spellings.
constexpr int kSorteAlternative = 4;
constexpr int kSorteAlternativeSure = 7;

// A new[] NUL-terminated Windows-1252 copy of n bytes of an engine text.
char* CopieInterface(const char* texte, std::size_t n)
{
    // The one extra byte is for the closing NUL. There is no other slack, so the conversion must
    // give one byte for each input byte. The caller owns the copy and frees it with delete[], as
    // the Libere functions below do.
    auto* copie = new char[n + 1];
    ConvertisMacVersWindows(texte != nullptr ? texte : "", static_cast<std::int32_t>(n), copie);
    return copie;
}

char* CopieInterface(const std::string& texte)
{
    return CopieInterface(texte.data(), texte.size());
}

// A message's text without its closing line break.
std::string TexteMessage(const typMessageDetection* m)
{
    // A missing message or text gives an empty string, which CreeExplications replaces by the
    // code's label.
    if (m == nullptr || m->monTexte == nullptr) return {};
    std::string texte(m->monTexte);
    // Only one closing break is removed: "ab\r\r" becomes "ab\r".
    if (!texte.empty() && texte.back() == '\r') texte.pop_back();
    return texte;
}

// The messages of a choice, in order.
std::vector<const typMessageDetection*> Messages(const sChoixMot& choix, int k)
{
    std::vector<const typMessageDetection*> messages;
    const Liste* liste = choix.DonneDetections(k);
    // Cells without data are skipped, so a position in the result counts real messages only.
    // CreeExplications compares that position with the choice's own error count.
    for (const Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr; c = c->suivant)
        if (c->donnee != nullptr) messages.push_back(static_cast<const typMessageDetection*>(c->donnee));
    return messages;
}

// The analysis has no display item for the token: it gives no reading of
// the word there.
bool AnalyseRejetteJeton(const Affichage& a, std::int16_t analyse, std::int16_t jeton)
{
    // An analysis number out of range counts as a rejection, so callers may pass what
    // DonneAnalyseDuChoix returned without testing it. The token is not tested here and must be
    // one of the sentence's.
    if (a.mesAnalysesAffichees == nullptr || analyse < 0 || analyse >= a.monNbAnalyses) return true;
    const sAnalyseAffichee& affichee = a.mesAnalysesAffichees[analyse];
    return affichee.mesAffiches == nullptr || affichee.mesAffiches[jeton] == nullptr;
}

// The label of a code: its entry's, else the detection's class name.
std::string LibelleCode(const EntreeCodeExplication* entree, const typMessageDetection* m)
{
    // The result is never built from a null pointer: with neither a table label nor a class name,
    // the label is empty.
    const char* libelle = entree != nullptr ? TableCodesExplication::DonneLibelle(*entree) : nullptr;
    if (libelle == nullptr) libelle = Affichage::DonneNomClasse(m);
    return libelle != nullptr ? libelle : "";
}

template <class T>
T** TableauDe(const std::vector<T*>& elements)
{
    // An empty list gives null, which goes with a stored count of 0. Otherwise the array takes
    // over the pointers held by the vector, which frees none of them itself.
    if (elements.empty()) return nullptr;
    auto** tableau = new T*[elements.size()];
    std::copy(elements.begin(), elements.end(), tableau);
    return tableau;
}

void LibereExplication(ExplicationLib* e)
{
    if (e == nullptr) return;
    delete[] e->libelle;
    delete[] e->texte;
    delete e;
}

void LibereProposition(PropositionLib* p)
{
    if (p == nullptr) return;
    delete[] p->texte;
    // The count must match the array exactly, since it alone bounds the loop; each explanation
    // goes before the array that holds it.
    for (std::int16_t i = 0; i < p->nbExplications; ++i) LibereExplication(p->explications[i]);
    delete[] p->explications;
    delete p;
}

void LibereDetection(DetectionLib* d)
{
    if (d == nullptr) return;
    for (std::int16_t i = 0; i < d->nbPropositions; ++i) LibereProposition(d->propositions[i]);
    delete[] d->propositions;
    delete d;
}

// The explanations of proposal k of a detection of kind `type`.
std::vector<ExplicationLib*> CreeExplications(const Affichage& a, const sChoixMot& choix, int k, std::int16_t jeton,
                                              std::int16_t analyse, PropositionLib& proposition)
{
    std::vector<ExplicationLib*> explications;
    const bool partielle = (a.mesEtats & Affichage::kAnalysePartielle) != 0;
    const std::vector<const typMessageDetection*> messages = Messages(choix, k);
    // The first `propres` messages belong to the choice itself; those from that position on are
    // marked as uncertain below. Without an error count array, that is all of them.
    const int propres = choix.mesNbErreurs != nullptr ? choix.mesNbErreurs[k] : 0;
    const bool rejette = AnalyseRejetteJeton(a, analyse, jeton);
    bool autreQueSorte1 = false;
    try {
        for (std::size_t i = 0; i < messages.size(); ++i) {
            const typMessageDetection* m = messages[i];
            // The flag is on the proposal, not on the explanation: in a partial analysis a single
            // doubtful message among those of the choice is enough to set it.
            if (partielle && Affichage::EstErreurDouteuse(m)) proposition.explicationVerifiee = 1;
            // The entry may be null for a message number the table does not hold; the number
            // itself then serves as the value, and the class name as the label.
            const EntreeCodeExplication* entree = TableCodesExplication::DonneEntree(m->monNoMessage);
            auto e = std::make_unique<ExplicationLib>();
            e->sorte = TableCodesExplication::DonneSorteExplication(entree);
            if (e->sorte != 1) autreQueSorte1 = true;
            const int valeur = entree != nullptr ? entree->valeur : m->monNoMessage;
            const bool audela = static_cast<int>(i) >= propres;
            // The sign of the code carries the verdict. With value 12, a message of gravity 2
            // among the choice's own gives 12; any other gravity gives -12, and so does a message
            // past the own ones when the analysis rejects the token.
            const bool negatif = m->maGravite != 2 || (audela && rejette);
            // Taking the absolute value first keeps the result negative even when the value is
            // already below zero.
            e->code = static_cast<std::int16_t>(negatif ? -std::abs(valeur) : valeur);
            e->categorie = TableCodesExplication::ConvertisCategorieExplication(m->maCategorie);
            const std::string libelleCode = LibelleCode(entree, m);
            std::string libelle = TexteMessage(m);
            if (libelle.empty()) libelle = libelleCode;
            // With two own errors and three messages, positions 0 and 1 keep their label and
            // position 2 gets the question mark.
            if (audela) libelle += '?';
            std::string html = "\vS" + libelleCode + "\vs";
            // The message's own text is already in the label, so it is not added to the long text;
            // it starts the list only so that a later identical text is left out.
            std::vector<std::string> listes = {TexteMessage(m)};
            // Only the run of messages directly after this one with the same number is gathered:
            // for numbers 5, 5, 7 the first explanation also receives the second text, and the run
            // stops at 7. The outer loop does not skip the run, so the second 5 still gets an
            // explanation of its own.
            for (std::size_t j = i + 1; j < messages.size() && messages[j]->monNoMessage == m->monNoMessage; ++j) {
                std::string texte = TexteMessage(messages[j]);
                bool deja = false;
                for (const std::string& l : listes) deja = deja || l == texte;
                if (deja) continue;
                html += '\r';
                html += texte;
                listes.push_back(std::move(texte));
            }
            e->libelle = CopieInterface(libelle);
            e->texte = CopieInterface(html);
            explications.push_back(e.release());
        }
        // Reached with the flag clear when each explanation is of kind 1, and also when there is
        // no message at all. A word with several choices then gets one general explanation, whose
        // kind and code keep their initial values.
        if (!autreQueSorte1 && choix.monNbChoix > 1) {
            auto e = std::make_unique<ExplicationLib>();
            e->libelle = CopieInterface(std::string("(correct)"));
            // The literals are in the engine's encoding because CopieInterface converts from it; a
            // plain literal with accents would come out garbled.
            std::string html = "Le mot original est peut-être correct, mais "_mr;
            html +=
                choix.monNbChoix < 3 ? "une autre écriture est possible"_mr : "d’autres écritures sont possibles"_mr;
            html += " selon le sens voulu."_mr;
            e->texte = CopieInterface(html);
            explications.push_back(e.release());
        }
    } catch (...) {
        // The vector holds raw pointers, so the explanations already made must be freed by hand
        // before the exception goes on.
        for (ExplicationLib* e : explications) LibereExplication(e);
        throw;
    }
    return explications;
}

// Proposal k of the word at `jeton`, whose underline is of kind `type`.
PropositionLib* CreeProposition(const Affichage& a, const sChoixMot& choix, int k, std::int16_t jeton, int type)
{
    auto p = std::make_unique<PropositionLib>();
    const int nb = choix.monNbChoix;
    const std::int16_t analyse = a.DonneAnalyseDuChoix(&choix, static_cast<std::int16_t>(k), jeton);
    // Support by a retained analysis is noted only when there is a choice to make; for a single
    // proposal the field keeps its initial value.
    if (nb > 1)
        p->soutenue = a.mesAnalysesAffichees != nullptr && analyse >= 0 && analyse < a.monNbAnalyses &&
                              a.mesAnalysesAffichees[analyse].estRetenue != 0
                          ? 1
                          : 0;
    // Underline kinds above 4 give 0, kind 4 gives 1, kinds below 4 give 2.
    p->sorte = type > 4 ? 0 : (type == 4 ? 1 : 2);
    const bool rejette = AnalyseRejetteJeton(a, analyse, jeton);
    // The texts are skipped for a single proposal under a kind below 4, and under kind 4 when the
    // analysis rejects the token. Text, identity flag and length difference then keep their
    // initial values. Kinds above 4 and words with several choices go through the comparison.
    if (!(type <= 4 && nb == 1 && (type != 4 || rejette))) {
        std::int32_t n = 0;
        std::int32_t L = 0;
        std::unique_ptr<char[]> corrige(a.DonneTexteCorrige(analyse, jeton, &n, &L, nullptr, -1, nullptr));
        std::int32_t O = 0;
        std::unique_ptr<char[]> original(a.DonneTexteOriginal(analyse, jeton, &n, &O, nullptr, -1, nullptr));
        // A missing text counts as empty, so two missing texts are identical and memcmp is never
        // given a null pointer. The lengths also give the difference stored below: 5 bytes
        // originally and 7 corrected give -2.
        if (corrige == nullptr) L = 0;
        if (original == nullptr) O = 0;
        const bool identique =
            L == O && (L == 0 || std::memcmp(corrige.get(), original.get(), static_cast<std::size_t>(L)) == 0);
        p->identiqueOriginal = identique ? 1 : 0;
        // A single proposal equal to the original carries no text, only the identity flag. Among
        // several choices the identical one keeps its text, so that it can be listed beside the
        // others.
        if (L > 0 && (nb > 1 || !identique)) p->texte = CopieInterface(corrige.get(), static_cast<std::size_t>(L));
        // Both texts start at the word's start.
        p->ecartLongueur = static_cast<std::int16_t>(O - L);
    }
    // This call also writes to the proposal itself (its doubtful-message flag), which is why it
    // receives *p.
    std::vector<ExplicationLib*> explications = CreeExplications(a, choix, k, jeton, analyse, *p);
    p->nbExplications = static_cast<std::int16_t>(explications.size());
    p->explications = TableauDe(explications);
    return p.release();
}

bool EtatUtilisable(const Affichage* a)
{
    // The gate for the public functions that read a display record: past it, the token and choice
    // arrays can be indexed by any token below monNbJetons.
    return a != nullptr && a->EstAffichable() && a->maPhrase != nullptr && a->maPhrase->mesJetons != nullptr &&
           a->mesChoixMots != nullptr;
}

// The word's choices record with its underline (the display gives one to
// the first token of a word).
const sChoixMot* ChoixDetection(const Affichage& a, std::int16_t jeton)
{
    const sChoixMot* choix = a.mesChoixMots[jeton];
    return choix != nullptr && choix->monSouligne != nullptr ? choix : nullptr;
}

}  // namespace

void LibCorr::CollecteDetections(const Affichage* affichage, PhraseLib* phrase)
{
    if (phrase == nullptr) return;
    // 1.
    LibereEnregistrements(phrase);
    // The counts are cleared before the display record is tested, so a record that cannot be used
    // leaves the sentence without detections instead of with those of an earlier analysis.
    phrase->erreur = 0;
    phrase->nbDetections = 0;
    phrase->nbDetectionsSorte0 = 0;
    phrase->nbDetectionsSorte1 = 0;
    if (!EtatUtilisable(affichage)) return;
    const Affichage& a = *affichage;
    // 2.
    std::vector<std::int16_t> marques;
    // Marks matter in a partial analysis only. The walk below passes them with one forward index
    // and so relies on their being in ascending token order.
    if ((a.mesEtats & Affichage::kAnalysePartielle) != 0 && a.mesSoulignesPhrase != nullptr)
        for (const Cellule* c = a.mesSoulignesPhrase->Debut; c != nullptr; c = c->suivant)
            if (c->donnee != nullptr) marques.push_back(static_cast<const Souligne*>(c->donnee)->DonneIndex());
    std::size_t marque = 0;
    std::vector<DetectionLib*> detections;
    try {
        // 3.
        for (std::int16_t jeton = 0; jeton < a.monNbJetons; ++jeton) {
            const sChoixMot* choix = ChoixDetection(a, jeton);
            if (choix == nullptr) continue;
            // Counts each underlined word, including those that get no detection record below;
            // this total can therefore exceed nbEnregistrementsDetections.
            ++phrase->nbDetections;
            const JetonPhrase& entree = a.maPhrase->mesJetons[jeton];
            const int sorteJeton = entree.DonneSorte();
            if (sorteJeton == 0) ++phrase->nbDetectionsSorte0;
            if (sorteJeton == 1) ++phrase->nbDetectionsSorte1;
            // True for the first detection at or after a mark not yet passed; the loop that
            // follows then passes each mark up to this token. With marks at 3 and 5 and detections
            // at 1, 6 and 8, only the one at 6 is flagged, once for both marks.
            const bool franchie = marque < marques.size() && jeton >= marques[marque];
            while (marque < marques.size() && marques[marque] <= jeton) ++marque;
            const int type = choix->monSouligne->DonneSorte();
            // An underline of kind 0 gives no proposals whatever its number of choices. Such a
            // detection is kept only for the mark it crosses.
            const int nb = type != 0 ? std::max<int>(choix->monNbChoix, 0) : 0;
            // 4.
            if (!franchie && nb == 0) continue;
            auto d = std::make_unique<DetectionLib>();
            std::int16_t premier = jeton;
            std::int16_t dernier = jeton;
            a.DonnePlageMot(jeton, premier, dernier);
            // Despite its name, the field receives the start offset of the word's first token, not
            // a token index. The end is one past the last token: a start of 10 and a length of 4
            // give 14.
            d->jeton = a.maPhrase->mesJetons[premier].debut;
            const JetonPhrase& fin = a.maPhrase->mesJetons[dernier];
            d->fin = static_cast<std::int16_t>(fin.debut + fin.longueur);
            d->marqueFranchie = franchie ? 1 : 0;
            d->sorte = sorteJeton <= 3 ? sorteJeton : 4;
            if (nb > 0) {
                // A detection kept only for its mark does not add to the error field.
                ++phrase->erreur;
                std::vector<PropositionLib*> propositions;
                try {
                    for (int k = 0; k < nb; ++k) propositions.push_back(CreeProposition(a, *choix, k, jeton, type));
                } catch (...) {
                    // Until the array is stored in the detection, nothing else owns these
                    // proposals.
                    for (PropositionLib* p : propositions) LibereProposition(p);
                    throw;
                }
                d->nbPropositions = static_cast<std::int16_t>(propositions.size());
                d->propositions = TableauDe(propositions);
            }
            detections.push_back(d.release());
        }
    } catch (...) {
        // The sentence record still has the null array and zero count set at the start, so nothing
        // freed here remains reachable from it.
        for (DetectionLib* d : detections) LibereDetection(d);
        throw;
    }
    // 5.
    phrase->nbEnregistrementsDetections = static_cast<std::int16_t>(detections.size());
    phrase->detections = TableauDe(detections);
}

std::int32_t LibCorr::CompteDetectionsAlternatives(const Affichage* affichage)
{
    if (!EtatUtilisable(affichage)) return 0;
    std::int32_t n = 0;
    for (std::int16_t jeton = 0; jeton < affichage->monNbJetons; ++jeton) {
        const sChoixMot* choix = ChoixDetection(*affichage, jeton);
        if (choix == nullptr) continue;
        const int type = choix->monSouligne->DonneSorte();
        if (type == kSorteAlternative || type == kSorteAlternativeSure) ++n;
    }
    return n;
}

bool LibCorr::TokenSansReponse(const Affichage* affichage, std::int16_t jeton)
{
    // An unusable display record or a token out of range answers false, that is, no analysis is
    // said to lack a reading.
    if (!EtatUtilisable(affichage) || jeton < 0 || jeton >= affichage->monNbJetons ||
        affichage->mesAnalysesAffichees == nullptr)
        return false;
    for (std::int16_t i = 0; i < affichage->monNbAnalyses; ++i) {
        const sAnalyseAffichee& analyse = affichage->mesAnalysesAffichees[i];
        // An analysis without a display array is passed over here, whereas AnalyseRejetteJeton
        // counts it as a rejection. One analysis with an empty place at the token is enough.
        if (analyse.mesAffiches != nullptr && analyse.mesAffiches[jeton] == nullptr) return true;
    }
    return false;
}

void LibCorr::LibereEnregistrements(PhraseLib* phrase)
{
    if (phrase == nullptr) return;
    for (std::int16_t i = 0; i < phrase->nbEnregistrementsDetections; ++i) LibereDetection(phrase->detections[i]);
    delete[] phrase->detections;
    // Pointer and count are reset together, so a second call finds nothing to free and
    // CollecteDetections can fill the record again.
    phrase->detections = nullptr;
    phrase->nbEnregistrementsDetections = 0;
    for (std::int16_t i = 0; i < phrase->nbAnalysesMots; ++i) LibereAnalyseMotLib(phrase->analysesMots[i]);
    delete[] phrase->analysesMots;
    phrase->analysesMots = nullptr;
    phrase->nbAnalysesMots = 0;
}
