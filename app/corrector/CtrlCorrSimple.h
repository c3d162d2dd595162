#pragma once
// A correction controller without window and without host: it checks a
// plain text (a C string of the engine's 8-bit text, or a whole file) and
// leaves the results in its sentence cells until the next check.
//
// Every operation blocks its caller until the analysis workers are done.
// One controller must not be used from two threads at once.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/corrector/CtrlCorr.h"
#include "app/corrector/DecoupeurPhrases.h"
#include "app/corrector/TexteEnFlux.h"
#include "base/text/UniChaine.h"
#include "base/threads/DCondAttente.h"
#include "dictionaries/InterfaceAnalexAbs.h"

class Analex;
class AppariementMarques;
class InterfaceAnalex;
class Liste;
class Souligne;

class CtrlCorrSimple : public CtrlCorr {
public:
    // A sentence is cut into a buffer of this size; no sentence is longer.
    static constexpr std::int32_t kTamponPhrase = DecoupeurPhrases::kTamponPhrase;

    // The base controller, then its engine interface and the engine itself:
    // without a lexicon the construction fails (std::runtime_error) before
    // any worker is asked for anything.
    CtrlCorrSimple();
    // The pool is never left serving a destroyed controller.
    ~CtrlCorrSimple() override;
    // The text has no host that could show a thin space: a non-breaking
    // space stands for it, as the typography without thin spaces asks.
    bool EspaceFineDisponible() const final { return false; }

    // Cuts the text into sentence cells appended to `liste` (the caller owns
    // them); the text's quotes and brackets are paired first. A sentence too
    // long for the analyser (LongueurMorceauPhrase) becomes several cells and
    // its start is recorded (DonnePhrasesCoupees).
    void DecoupePhrases(const char* texte, Liste& liste);
    // The same on the `longueur` bytes at `texte` (a 0 byte is one of them).
    void DecoupePhrases(const char* texte, std::int32_t longueur, Liste& liste);
    // Cuts and analyses the text as a stream, in text order, so that a long
    // text is reported as it goes and in bounded memory: the workers analyse
    // the cut sentences ahead of the report (at most `enVol` of them cut and
    // not yet reported), and as soon as the first sentences not reported
    // are done, `rapporte` gets their underline records in text order, their
    // number and the offset of the text they reach. A reported sentence's
    // cell goes (with its readings and trees) once the `kPhrasesGardees`
    // sentences after it are reported too, so that a sentence looking back
    // at the ones before it finds them. The number of sentences.
    using RapportLot =
        std::function<void(const std::vector<Souligne*>& detections, std::int32_t nbPhrases, std::int32_t position)>;
    std::int32_t CorrigeEnFlux(const char* texte, std::int32_t longueur, std::int32_t enVol,
                               const RapportLot& rapporte);
    // The same on a text read as it goes: a sentence is cut once the text
    // after it is there as far as the cut and the pairing of its marks look
    // (kAvanceFlux bytes and kLignesFlux line ends), so the cells are those
    // of the whole text; the window keeps only the text from the first
    // sentence not yet reported (and kReculFlux bytes and kLignesFlux lines
    // before the cut). `position` of the report is an offset of the whole
    // text.
    std::int32_t CorrigeEnFlux(TexteEnFlux& texte, std::int32_t enVol, const RapportLot& rapporte);
    // Called from `rapporte`: the stream ends once the report returns,
    // nothing more cut, handed out or reported, the analyses under way
    // stopped (a report that can no longer be written, a text found
    // unreadable meanwhile). CorrigeEnFlux then gives the sentences reported.
    void ArreteFlux() { monFluxArrete = true; }
    static constexpr std::int32_t kAvanceFlux = 65536;
    static constexpr std::int32_t kReculFlux = 65536;
    static constexpr std::int32_t kLignesFlux = 10;
    static constexpr std::int32_t kReculLignesFlux = 1 << 20;
    // The marks are paired up to this many bytes short of the window's end
    // (the look-ahead of a mark's test).
    static constexpr std::int32_t kAvanceMarquesFlux = 2048;
    static constexpr std::int32_t kPhrasesGardees = 8;
    // The free memory goes back to the system after this many cells gone.
    static constexpr std::int32_t kPhrasesEntreRestitutions = 2048;
    // The start offsets of the sentences of the last cut that were too long
    // for the analyser, in text order.
    const std::vector<std::int32_t>& DonnePhrasesCoupees() const { return monDecoupeur.mesPhrasesCoupees; }
    // The start offsets of the words of the last stream too long for the
    // lexical stage (kLongueurMotLue bytes or more: no reading is made for
    // them, the rest of their sentence is checked), in text order.
    const std::vector<std::int32_t>& DonneMotsTropLongs() const { return mesMotsTropLongs; }
    // The words of the last stream the check read without checking them:
    // the tokens of letters and digits mixed («chat9», «mp3», «sdfg5hj»)
    // that the analysis shown reads as identifiers (kCategorieIdentifiant),
    // each a word of its own (an address over several tokens, a number
    // with its unit, an ordinal are not counted).
    std::int64_t DonneNbMotsNonVerifies() const { return monNbMotsNonVerifies; }
    // The category of the readings of identifiers and addresses, which no
    // spelling check reads.
    static constexpr int kCategorieIdentifiant = 84;
    // The start offsets of the sentences of the last stream where marks
    // were read as plain signs, too many being open
    // (AppariementMarques::kOuvertesMax), in text order.
    const std::vector<std::int32_t>& DonnePhrasesMarquesIgnorees() const { return mesPhrasesMarquesIgnorees; }
    // A run of blanks longer than this ends the sentence before it in a
    // stream (see CorrigeEnFlux).
    static constexpr std::int32_t kBlancsLongs = 2 * kAvanceFlux;
    // The cells of `liste` become the controller's (the list gives them up)
    // and are analysed; returns once every one is done. Without a window,
    // the corrector's text is the shown sentences laid end to end, each with
    // its separator: each display record's position is then where its text
    // starts there, so that absolute offsets (quoted passages over two
    // sentences among them) point into one text.
    void CorrigeListe(Liste& liste);
    // Cuts and analyses the text, replacing the sentences of the last check;
    // the number of sentences.
    std::int32_t CorrigeTexte(const char* texte);
    std::int32_t CorrigeTexte(const char* texte, std::int32_t longueur);
    // CorrigeTexte, then each cell's underline records, in text order, are
    // appended to `detections`; the number of sentence cells.
    std::int32_t CorrigeEtCollecte(const char* texte, std::vector<Souligne*>& detections);
    std::int32_t CorrigeEtCollecte(const char* texte, std::int32_t longueur, std::vector<Souligne*>& detections);
    // CorrigeTexte on the bytes of a file, taken as the engine's text (a 0
    // byte read as a blank). The
    // file's exception passes on when it cannot be opened or read.
    std::int32_t CorrigeFichier(const std::string& chemin);
    // The dictionary result of the word analysed at `position` (a character
    // of `texte`): the sentence that holds the position is cut and analysed
    // alone, its display record gives the reading there, and the sentence
    // list is emptied afterwards. Null for a position in the separators
    // between sentences, past the text, or in a sentence not analysed.
    std::unique_ptr<InterfaceAnalexAbs::MotResultat> AnalyseMotA(const UniChaine& texte, std::int32_t position);

    Analex* DonneAnalex();

private:
    // Cuts the sentence of texte[0, n) at `position` (in/out: after it).
    DecoupeurPhrases::Coupe CoupePhrase(const char* texte, std::int32_t n, std::int32_t& position);
    // The cells of a sentence cut (several for a sentence too long for the
    // analyser), appended to `liste` and chained after `precedente` (in/out);
    // `position` is where the cut stopped; `base` the offset of texte[0] in
    // the whole text. The text's marks must be paired first.
    void AjouteCoupe(const char* texte, std::int32_t base, std::int32_t position, const DecoupeurPhrases::Coupe& coupe,
                     CellulePhrase*& precedente, Liste& liste);
    // Notes the words of a cell cut into tokens too long for the lexical
    // stage.
    void NoteMotsTropLongs(const CellulePhrase& cellule);
    // Counts in monNbMotsNonVerifies the words of a reported cell its shown
    // analysis leaves unchecked (DonneNbMotsNonVerifies).
    void NoteMotsNonVerifies(const CellulePhrase& cellule, const Affichage& affichage);
    // Notes a cell holding marks the stream's pairing read as plain signs.
    void NoteMarquesIgnorees(const CellulePhrase& cellule);
    // Cuts sentences of texte[0, n) from `position` (in/out) into `liste`,
    // at most `nombre` of them (no limit when 0), chained after `precedente`
    // (in/out: the last cell made). The text's marks must be paired first.
    void DecoupeSuite(const char* texte, std::int32_t n, std::int32_t& position, CellulePhrase*& precedente,
                      std::int32_t nombre, Liste& liste);
    // Appends the underline records of the controller's cells, in text order.
    void CollecteSoulignes(std::vector<Souligne*>& detections);
    // Gives each shown sentence, in text order, its position in the
    // corrector's text.
    void PlaceAffichages();

    // A stream's cell is done once its first display is made too: the
    // report may then read it.
    void ApresAnalysePhrase(CellulePhrase* cellule) override;
    // In a stream, whatever the workers' pace: the kPhrasesGardees sentences
    // before `cellule` (those never gone while it is analysed), and the last
    // sentence cut from the text.
    std::vector<const CellulePhrase*> DonnePhrasesAvant(const CellulePhrase* cellule) const override;
    bool EstDernierePhrase(const CellulePhrase* cellule) const override;
    // In a stream, the stream's marks (read by the cells as they are made,
    // on the cutting thread).
    Liste* DonneListeDelimiteurs(const CellulePhrase& cellule) override;
    // Appends the cells of `lot` to the sentences to hand out, under the
    // hand-out lock, the cursor placed on the first of them when the workers
    // had handed out every earlier one.
    // `finDuTexte`: the lot's last cell is the text's last sentence.
    void AjoutePhrasesEnFlux(Liste& lot, bool finDuTexte, std::deque<CellulePhrase*>& aRapporter);

    std::unique_ptr<InterfaceAnalex> monInterfaceAnalex;
    DecoupeurPhrases monDecoupeur{this};
    std::vector<std::int32_t> mesMotsTropLongs;
    std::int64_t monNbMotsNonVerifies = 0;
    std::vector<std::int32_t> mesPhrasesMarquesIgnorees;
    Liste* mesMarquesFlux = nullptr;
    AppariementMarques* monAppariementFlux = nullptr;
    // Under monMutex (the hand-out lock), during CorrigeEnFlux only: the
    // cells of the stream whose display is made (set by the workers, taken
    // by the report, which waits on maCondFlux) and the text's last cell
    // once it is cut.
    bool monFluxEnCours = false;
    // On the stream's own thread: ArreteFlux was called.
    bool monFluxArrete = false;
    bdx::DCondAttente maCondFlux;
    std::unordered_set<const CellulePhrase*> mesPhrasesFinies;
    const CellulePhrase* maDerniereDuFlux = nullptr;
};
