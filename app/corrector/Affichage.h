#pragma once
// The display state of one analysed sentence, owned by its cell: the
// analyses recorded while the sentence is analysed, then the sentence text
// as shown (tokens with their blanks and the end separator), the start of
// every token in it and its counts of words and characters.
//
// Recording, end of analysis and finalisation run on the worker that
// analyses the sentence; everything else runs on the display side once the
// cell is complete. The controller's step order keeps the two phases apart:
// the record has no lock of its own.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/sStats.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "dictionaries/InterfaceAnalexAbs.h"
#include "engine/words/IResultatPhrase.h"
#include "settings/Prefs.h"
#include "settings/_Reglages.h"

class Affiche;
class Analex;
class InterfaceAnalex;
class oSTstream;
class AfficheErr;
class CellulePhrase;
class ListeNoeudsFiltre;
class Mot;
class ReceveurTrace;
class CtrlCorr;
class CtrlCorrecteur;
class IAgentTexteur;
class SArbre;
class Souligne;
class Tas;
class Tooltip;
struct sChoixAffiche;
struct sRepetitionsMot;
struct typLien;
struct typMessageDetection;

// One analysis in compact form.
struct sAnalyseEnregistree;
struct sCorrectionMot;

struct sAnalyseAffichee {
    // The parse tree the analysis came from (identity only).
    const void* monArbre = nullptr;
    // The display item of each token; tokens of one word share one item.
    Affiche** mesAffiches = nullptr;
    // Packed ranges: bits 0-8 first token, 9-17 token after the last, 18-31
    // prism number.
    std::uint32_t* mesPlagesPrismes = nullptr;
    // The analysis agrees with the chosen one on every discriminating word.
    std::uint8_t estRetenue = 0;
    std::int16_t monNbPlages = 0;
};

// The choices of one word of a shown sentence.
struct sChoixMot {
    Souligne* monSouligne = nullptr;
    std::int16_t monNbChoix = 0;
    std::int16_t monChoixCourant = 0;
    // -1 not corrected, -2 the choice's analysis is not shown.
    std::int16_t monChoixApplique = -1;
    std::int16_t monAnalyseAppliquee = -1;
    Liste* mesDetections = nullptr;
    std::int16_t* mesNbErreurs = nullptr;
    std::uint8_t* mesTypoMasquee = nullptr;
    void* maCleDetection = nullptr;

    // The detections of choice `choix`; null without them or out of range.
    const Liste* DonneDetections(int choix) const
    {
        return mesDetections != nullptr && choix >= 0 && choix < monNbChoix ? &mesDetections[choix] : nullptr;
    }
};

class Affichage : public IResultatPhrase {
public:
    // State bits of mesEtats.
    static constexpr std::uint16_t kAnalysePartielle = 0x0001;
    static constexpr std::uint16_t kSansAnalyse = 0x0002;
    static constexpr std::uint16_t kDebutParagraphe = 0x0008;
    static constexpr std::uint16_t kSuiviSaut = 0x0010;
    static constexpr std::uint16_t kFinDeBloc = 0x0020;
    static constexpr std::uint16_t kSautDeSection = 0x0040;
    static constexpr std::uint16_t kAttributsEffaces = 0x0080;
    static constexpr std::uint16_t kAnalyseComplete = 0x0100;
    static constexpr std::uint16_t kSoulignesCalcules = 0x0200;
    // Shown in the corrector window.
    static constexpr std::uint16_t kAffichee = 0x0400;

    // The analysis pool: first block and minimum block sizes.
    static constexpr std::uint64_t kTasAnalyseInitial = 24576;
    static constexpr std::uint64_t kTasAnalyseBloc = 16384;
    // The line-break count that stands for a section break.
    static constexpr std::int16_t kSautsSection = 999;

    // The blank byte of a spacing kind: non-breaking (1), narrow (2), else a
    // space.
    static char BlancDeSorte(int sorte);

    // Every field zero or null; the token count from the cell (0 without).
    Affichage(CellulePhrase* phrase, CtrlCorr* ctrl);
    ~Affichage() override;
    Affichage(const Affichage&) = delete;
    Affichage& operator=(const Affichage&) = delete;

    // Empties the analysis pool (first block kept) or makes it; new empty
    // lists of analyses and of analyses in reserve; no correction margin.
    void PrepareAnalyse();
    // Records one analysis of the sentence (`partielle` 1 for a partial
    // one): every token gets the display item of its word; an analysis that
    // leaves a token without item is not ranked.
    void EnregistreAnalyse(SArbre* racine, std::int32_t partielle, Liste* detections, std::uint8_t poids);
    // The display item of one word of the analysis being recorded. With the
    // tree's detection-filter list (the setting filtreDesDetections on), the
    // messages of the node the word heads are shown only when the filter
    // keeps them; `lien` is the node's record in the walk over the tree.
    void TraiteMotAnalyse(Mot* mot, SArbre* noeud, bool complete, sAnalyseEnregistree* enregistrement,
                          std::int16_t* marge, const typLien* lien = nullptr, ListeNoeudsFiltre* filtre = nullptr);
    // The detection filter the display asks (null: DetectionsDuNoeudSontRetenues).
    using FiltreDetectionsNoeud = bool (*)(SArbre* noeud, const typLien* lien, const Liste* messages,
                                           ListeNoeudsFiltre* liste);
    FiltreDetectionsNoeud monFiltreDetections = nullptr;
    // Ranked insertion, lowest weight first; equal weights keep arrival
    // order. A new best drops the analyses more than 12 below it.
    void InsereAnalyse(sAnalyseEnregistree* enregistrement);
    void ElagueAnalyses();
    // Makes the corrections that span several tokens agree across analyses.
    void FusionneCorrections();
    // Merges the items of tokens premier to dernier into one item.
    void FusionneMots(sAnalyseEnregistree* enregistrement, std::int16_t premier, std::int16_t dernier, Tas* tas);
    // The correction puts one blank where the text has none, between a
    // punctuation mark that ends its last token and the next token, which
    // begins with a letter or a digit (flag kBlancAjoute).
    bool AjouteBlancApresPonctuation(const sCorrectionMot& correction) const;
    // A word beginning with a hyphen or a dash joins the previous word: that
    // word keeps its correction, or gets one made of its own text, whose
    // blanks after become the one space the joined reading asks for (none
    // when it has its state bit 4 or stays apart); the growth goes into the
    // margin.
    void JointTraitUnion(sAnalyseEnregistree* enregistrement, std::int16_t jeton, const Mot* mot, std::int16_t* marge);
    // A word glued to the previous one by a spacing correction: the previous
    // word's item gets a correction of its own text (when it has none) with
    // the blanks its reading proposes, so that the two join into one.
    void JointMotColle(sAnalyseEnregistree* enregistrement, std::int16_t jeton, const Mot* precedent,
                       std::int16_t* marge);
    // The correction of the word before the token: its own, or one made of
    // its own text and given to its item; `ancien` gets the blanks after it
    // before the joining.
    sCorrectionMot* CorrectionDuMotPrecedent(sAnalyseEnregistree* enregistrement, std::int16_t jeton,
                                             std::int32_t* ancien);
    // Chooses monAnalyseCourante and marks the retained analyses.
    void ChoisitMeilleureAnalyse();
    // The analyses disagree about correcting the word at the token.
    bool MotDiscriminant(std::int16_t jeton) const;
    // The compact form: the measuring pass (false) counts exactly the bytes
    // the building pass (true) takes in the display pool.
    std::uint64_t Compacte(bool construit);
    // The choice pass: the set array in force under the quick setting
    // `ambig` and every word's choice fields reset.
    void ActualiseChoix();
    // ---- Words of the shown sentence (AffichageMots.cpp); analysis -1 is
    // the current one. Text builders write into the given buffer (else one
    // from the pool, else from new[]); a size cuts every piece so that the
    // text and its NUL fit, -1 means no limit.

    Affiche* DonneAffiche(std::int16_t analyse, std::int16_t jeton) const;
    void DonnePlageMot(std::int16_t jeton, std::int16_t& premier, std::int16_t& dernier,
                       std::int16_t analyse = -1) const;
    std::int16_t DonneAnalyseDuMot(std::int16_t jeton, bool* corrige) const;
    bool DebuteMot(std::int16_t jeton, std::int16_t analyse = -1) const;
    std::int32_t DonneLongueurMot(std::int16_t jeton, std::int32_t* sansBlancs) const;
    void DonneDebutFinMot(std::int16_t jeton, std::int32_t& debut, std::int32_t& fin, bool relatif) const;
    std::int16_t DonneJetonAPosition(std::int32_t position) const;
    // The host offset of a corrector offset: the sentence's start in the
    // host, its word's first token there, and the distance into the word.
    std::int32_t DonnePositionHote(std::int32_t position) const;
    char* DonneTexteJetons(std::int16_t premier, std::int16_t dernier, std::int32_t* longueur, char* tampon,
                           std::int32_t taille, Tas* tas) const;
    // The cell's length of tokens premier to fin - 1, each with its blanks
    // (0 for a cell without tokens).
    std::int32_t DonneLongueurJetons(std::int16_t premier, std::int16_t fin) const;
    char* DonneTexteOriginal(std::int16_t analyse, std::int16_t jeton, std::int32_t* longueur, std::int32_t* sansBlancs,
                             char* tampon, std::int32_t taille, Tas* tas) const;
    char* DonneTexteCorrige(std::int16_t analyse, std::int16_t jeton, std::int32_t* longueur,
                            std::int32_t* longueurCorrection, char* tampon, std::int32_t taille, Tas* tas) const;
    std::int32_t DonneDebutSouligne(const Souligne* souligne) const;
    Souligne* DonneMarquePhrase(bool navigable) const;
    Souligne* DonneSouligne(std::int16_t jeton, bool motSeul, bool marqueSeule) const;
    void CollecteSoulignes(std::vector<Souligne*>& soulignes) const;
    // The sentence carries a detection: it is displayable and one of its
    // underline records (CollecteSoulignes: a word's, or a mark of the
    // sentence) is of a kind other than 0.
    bool PhraseContientErreur() const;
    std::int16_t DonneNbChoix(std::int16_t jeton) const;
    std::int16_t DonneAnalyseDuChoix(const sChoixMot* choix, std::int16_t rang, std::int16_t jeton) const;
    void DonneAnalysesVisibles(std::int16_t& visible, std::int16_t& nombre) const;
    bool EstDetection317(std::int16_t jeton) const;
    // The cell's length of the word's tokens in that analysis, each with its
    // blanks; `sansBlancs` the same without the last token's blanks.
    std::int32_t DonneLongueurPlage(std::int16_t jeton, std::int32_t* sansBlancs, std::int16_t analyse = -1) const;

    // Word steps over the word starts of the current analysis. MotSuivant
    // goes to the next word start after the token (from -1: token 0) and
    // MotPrecedent to the first token of the previous word; false past the
    // end (token = the token count) or before the start (token -1). On a
    // sentence that is not displayable they move by one token, unless
    // `toujours` asks for the word walk anyway.
    bool MotSuivant(std::int16_t& jeton, bool toujours) const;
    bool MotPrecedent(std::int16_t& jeton) const;
    // The forward walk over the words and one sentence mark: the mark comes
    // just before the word that starts on its token, or, on a token inside
    // a word, just after that word. `surMarque` tells that the position is
    // the mark (the token then being the mark's).
    bool PasSuivant(std::int16_t& jeton, bool& surMarque, const Souligne* marque) const;
    // The last underline of the sentence: walking the words back from the
    // end, the underline of the first word with a choices record, or the
    // navigable mark that sits on that word's token.
    Souligne* DernierSouligne() const;
    // From the position given, the next (previous) underline to visit, with
    // the navigable mark: a kind other than 0, neither the spare bit of the
    // first state byte nor the erased flag, and, unless `tous`, state 0 and
    // the listed flag. True when found, the position then on it.
    bool SouligneSuivant(std::int16_t& jeton, bool& surMarque, bool tous) const;
    bool SouligneSuivantArriere(std::int16_t& jeton, bool& surMarque, bool tous) const;
    // The analysis to show for a word's choice: among the analyses of the
    // choice's set, the one whose showing changes the fewest other words'
    // current choices (the first on ties). False when the set holds the
    // current analysis, the choice is out of range or the word has no
    // choices record.
    bool ChoisitAnalysePourChoix(std::int16_t choix, std::int16_t jeton, std::int16_t& analyse) const;

    // ---- Queries on the detections of a word's current choice

    // The first non-zero byte after the class of the detections' table rows.
    int DonneSorteDetection(std::int16_t jeton) const;
    // The first category in 136 to 934, else 0.
    int DonneCategorieDetection(std::int16_t jeton) const;
    bool ADetection320Ou353(std::int16_t jeton) const;
    // A detection marked by the word (display flag bit 0).
    bool ADetectionMarquee(std::int16_t jeton) const;

    // ---- More of the words of the shown sentence

    // The token carries an underline of a kind other than 0 (a mark of the
    // sentence, or its word's).
    bool ASouligne(std::int16_t jeton) const;
    // The first mark of the sentence whose start (DonneDebutSouligne) is
    // the absolute offset, or null.
    Souligne* ChercheMarqueAPosition(std::int32_t position) const;
    // The index of the n-th analysis shown: with the quick setting `ambig`
    // off, of the n-th retained analysis (n when there is none); on, n.
    std::int16_t DonneAnalyseVisible(std::int16_t n) const;
    // The absolute end of the last token without its trailing blanks (the
    // sentence's start when it has no token).
    std::int32_t DonneFinTexte() const;
    // The separator and the trailing blanks: maLongueur less that end.
    std::int32_t DonneLongueurFin() const;
    // monTexte at that end (null when not displayable).
    const char* DonneDebutFin() const;
    // The corrected and the original texts of the word at the token in the
    // current analysis, without the last blanks; new[] (the caller frees
    // them), null when not displayable.
    char* DonneTexteCorrigeMot(std::int16_t jeton, std::int32_t* longueur) const;
    char* DonneTexteOriginalMot(std::int16_t jeton, std::int32_t* longueur) const;
    // The host text of the word's tokens, asked of the agent; empty without
    // an agent.
    std::string DonneTexteHote(IAgentTexteur* agent, std::int16_t jeton) const;
    // Whether the text ends a sentence at its last byte, by the sentence
    // cut's test with the lexical analyser of the corrector's dictionary
    // interface.
    bool FinitParPonctuation() const;

    // ---- Lexeme numbers of the words (AffichageNumeros.cpp)
    // Adds to the list (values cast from the signed numbers) the lexeme
    // number of the reading of the word that begins at the token in every
    // shown analysis, once each; `avecMessages` keeps only items with
    // messages.
    void CollecteNumerosMot(std::int16_t jeton, Liste* liste, bool avecMessages) const;
    // The same for every token.
    void CollecteNumeros(Liste* liste) const;
    // A number of such a list, and the value that stands for it.
    static std::int32_t NumeroDeValeur(const void* valeur)
    {
        return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(valeur));
    }
    static void* ValeurDeNumero(std::int32_t numero)
    {
        return reinterpret_cast<void*>(static_cast<std::intptr_t>(numero));
    }

    // ---- Corrections of the shown sentence (AffichageCorrection.cpp)

    // The longest text a shown sentence may hold.
    static constexpr std::int32_t kLongueurMaxTexte = 32767;
    // Replaces the word at the token by its corrected text (`corrige`) or
    // its original one, with its blanks as the correction asks, once the
    // host agent found the host text unchanged; the window, the host, the
    // later sentences and delimiters follow. False, nothing changed, when
    // the host text changed, the host refused or the sentence would grow
    // past kLongueurMaxTexte (the controller then shows the host's alert).
    bool CorrigeMot(std::int16_t jeton, bool corrige, bool automatique);
    // The replacement of [debut, debut + ancienne) of monTexte (host range
    // [debutHote, finHote)) by the new text: the host first, then the
    // text, the window, the token starts, the counts and underlines, the
    // later sentences, the selection and the delimiters.
    bool RemplaceTexte(std::int32_t debutHote, std::int32_t finHote, std::int32_t debut, std::int16_t premier,
                       std::int16_t dernier, const char* texte, std::int32_t nouvelle, std::int32_t ancienne,
                       bool avecBlancs, std::int32_t longueurCorrection, std::int32_t ancienneSansBlancs,
                       bool automatique, std::int32_t changeBlancsAvant);
    // A correction changed the text of the sentence's cell in the host (the
    // cell's modified flag, kept here beside the cell).
    bool estCelluleModifiee = false;
    // The window selects the word (its absolute range, within the
    // sentence's).
    void SelectionneMot(std::int16_t jeton, bool defile, bool centre);
    // Files the word's underline in its group of identical detections (out
    // of its old one first): words of one choice with an underline of kind
    // 3 or more whose messages all have a grouping mode.
    void EnregistreCleDetection(std::int16_t jeton, bool rafraichit);
    // The actions chosen for the groups of identical detections, applied
    // to the words of a newly shown sentence: 8 corrects, 64 ignores.
    void AppliqueActionsGroupe();

    // ---- Prisms of the sentence (AffichagePrismes.cpp)

    // Modes of a prism pass: counting into the statistics, collecting the
    // ranges of the selected prism, collecting and showing them, collecting
    // the prisms of one underline.
    static constexpr int kModeCompte = 0;
    static constexpr int kModeCollecte = 1;
    static constexpr int kModeMontre = 2;
    static constexpr int kModePrismes = 3;
    // Whether prism p counts under the selected prism s in that mode.
    static bool PrismeEstRetenu(std::uint16_t s, int mode, std::uint16_t p);
    // Counts (mode 0) or collects the detections of one word's underline;
    // `prismes` gathers the prisms met (modes 0 and 3).
    void CompteMot(int mode, std::uint16_t selection, Souligne* souligne, std::vector<std::int32_t>* plages,
                   std::vector<std::uint16_t>* prismesPlages, std::set<std::uint16_t>* prismes, sStats* stats);
    // The same for a sentence mark (prism 162).
    void CompteMarque(int mode, std::uint16_t selection, Souligne* souligne, std::vector<std::int32_t>* plages,
                      std::vector<std::uint16_t>* prismesPlages, std::set<std::uint16_t>* prismes, sStats* stats);
    // The prisms under which the underline is classed.
    void CollectePrismes(Souligne* souligne, std::set<std::uint16_t>& prismes);
    // The filter entries of a detection, in increasing prism order.
    void DonneFiltresPrismes(Souligne* souligne, std::vector<CtrlCorrecteur::sTitreListe>& entrees);
    // Records the range [debut, fin) of monTexte (packed start << 16 | end)
    // with its prism; mode 2 hands a new range to the controller.
    void AjoutePlage(int mode, std::int32_t debut, std::int32_t fin, std::vector<std::int32_t>* plages,
                     std::vector<std::uint16_t>* prismesPlages, std::uint16_t prisme, bool montre);
    // The range of tokens premier to dernier, trailing blanks excluded.
    void AjoutePlageJetons(int mode, std::int16_t premier, std::int16_t dernier, std::vector<std::int32_t>* plages,
                           std::vector<std::uint16_t>* prismesPlages, std::uint16_t prisme, bool montre);
    // The range of the word at a token.
    void AjoutePlageMot(int mode, std::int16_t jeton, std::vector<std::int32_t>* plages,
                        std::vector<std::uint16_t>* prismesPlages, std::uint16_t prisme, bool montre);
    // Whether a packed analysis range (first token, token after the last,
    // prism) is mostly made of tokens inside quotations, for a prism whose
    // setting leaves quotations out.
    bool PlageSurtoutMarquee(std::uint32_t plage) const;
    // The pass over the whole sentence; `curseur` stands on this sentence in
    // the controller's list.
    void InspectePhrase(int mode, const IterListe& curseur, std::vector<std::int32_t>* plages,
                        std::vector<std::uint16_t>* prismesPlages, sStats* stats, bool avecRepetitions);
    // Counts the inspection prisms of the sentence (173 and 330 only with
    // `tout`).
    void CompteInspections(sStats& stats, const IterListe& curseur, bool tout, bool avecRepetitions);
    // All the statistics of the sentence, its sizes with `avecTailles`.
    void CompteStatistiquesPhrase(sStats& stats, const IterListe& curseur, bool avecTailles);
    // The word and etymology frequencies of the sentence.
    void CompteMotsPourStats(bdx::TableHache<sNoMotCateg, unsigned int>& mots,
                             bdx::TableHache<diacro::InfoLangueIndex, unsigned int>& etymo) const;
    // The ranges of the controller's current prism (mode 1 or 2).
    void DonnePlagesPrisme(int mode, const IterListe& curseur, std::vector<std::int32_t>& plages);
    // Over the ranges of the current prism, absolute offsets: the first
    // that overlaps [debut, fin); the number before [debut, fin); the next
    // and the previous one.
    bool ChercheInspectionContenant(std::int32_t debut, std::int32_t fin, const IterListe& curseur,
                                    std::int32_t& debutTrouve, std::int32_t& finTrouve);
    std::int32_t CompteInspectionsAvant(std::int32_t debut, std::int32_t fin, const IterListe& curseur);
    bool InspectionSuivante(std::int32_t& debut, std::int32_t& fin, const IterListe& curseur);
    bool InspectionPrecedente(std::int32_t& debut, std::int32_t& fin, const IterListe& curseur);
    bool InspectionVoisine(bool suivante, std::int32_t& debut, std::int32_t& fin, const IterListe& curseur);
    // The same on the controller's list (this sentence's cursor found
    // there); false without a corrector.
    bool InspectionSuivante(std::int32_t& debut, std::int32_t& fin) const;
    bool InspectionPrecedente(std::int32_t& debut, std::int32_t& fin) const;
    // The repetition ranges of the sentence (prism 172) or, with `mot`, the
    // repetitions of the word at mot->monJeton.
    void ChercheRepetitions(int mode, const IterListe& curseur, std::vector<std::int32_t>* plages,
                            std::vector<std::uint16_t>* prismesPlages, sRepetitionsMot* mot);
    // Sets monNbRepetitions and counts prism 172 that many times.
    void CompteRepetitions(sStats& stats, const IterListe& curseur);

    // ---- Detections and underlines of the words (AffichageDetections.cpp)

    // Whether a message is shown under the quick settings and the settings
    // filter; `typoMasquee` is set when a typographic difference is hidden.
    bool DetectionEstRetenue(const typMessageDetection* message, bool* typoMasquee,
                             const sCorrectionMot* correction) const;
    // Fills a choice's detections, error count and hidden-typography flag
    // from its set of analyses.
    void ConstruitDetectionsMot(std::int16_t jeton, const std::vector<std::int16_t>& analyses, std::int16_t rang);
    void ChoisitDetectionsMot(std::int16_t jeton);
    void RecalculeDetections();
    // The provisional kind of a word's underline (0, 2, 3, 4, 5, 7).
    int EtatJeton(std::int16_t jeton) const;
    // The kind and state of a word's underline. In the first pass, a later
    // occurrence of an unknown proper noun (detection 317) is ignored at once
    // when the settings flag such words only the first time; without the
    // marking of ignored words, it loses its underline (kind 0) when it has
    // one choice, as does a word the profile accepts.
    void MetsAJourSouligneMot(std::int16_t jeton);
    bool AccepteParProfil(std::int16_t jeton) const;
    bool ChoixAffichable(const sChoixMot* choix, std::int16_t jeton, bool* blancsDifferents) const;
    void MetsAJourSoulignes(bool rafraichit);
    // The token starts inside a merged word, from its corrected readings
    // when the word is corrected, else from the original ones.
    void RepositionneJetons(std::int16_t jeton);
    // The first display after finalisation: choices, detections,
    // underlines.
    void AfficheApresAnalyse(bool rafraichit);
    // The quick settings in force (all on without a controller).
    const _ReglagesRapides& DonneReglagesRapides() const;
    // The settings block of the per-detection filter.
    _Reglages monReglagesDetections{};

    // The ranked analyses, lowest weight first (n entries).
    sAnalyseEnregistree* DonneEnregistrement(int position) const;
    // Correction against the tokens premier to fin - 1: 0 when the text and
    // its blanks are the same, else the difference flags (0x01, 0x02) or
    // 0x100 for other characters; `espacementSeul` says that only spacing
    // kinds differ.
    int CompareTexte(const sCorrectionMot& correction, bool* espacementSeul) const;
    // The number of ranked analyses; none sets kSansAnalyse.
    std::int16_t TermineAnalyse();
    // Hands the lists that the trees of the recorded analyses own back to
    // the cell and the analyser.
    void LibereListesAnalyses();
    // Builds the form that is shown: the text rebuilt, the analysis pool
    // freed.
    void Finalise();
    // Rebuilds the text, the token starts, the counts, the search marks and
    // the end separator. The text's room holds the correction margin, every
    // token with its blanks, the longest separator and four spare bytes.
    void ReconstruitTexte();
    // Writes the end separator after the last token's blanks.
    void AjouteFinDePhrase();
    // Appends n blanks of the last token's spacing kind after the last
    // token, moves the end of the tokens by n and rewrites the separator;
    // the room grows when the blanks would not fit.
    void AjouteEspaces(int n);
    // The matches of the corrector's search text; none without a corrector.
    void MarqueRecherche();
    // Counts the words and the non-blank characters of the first `longueur`
    // bytes of the text.
    void CompteMotsEtCaracteres(std::int32_t longueur);
    // No kSansAnalyse, the cell analysed and its latest analysis taken up by
    // the display (result-ready byte 0).
    bool EstAffichable() const;
    // Analysis complete, with analyses.
    bool EstPretePourAffichage() const;

    // ---- The corrector window (nothing without a corrector controller)

    // Removes the underline attributes of the sentence's range from the
    // window, when displayable.
    void EffaceAttributsSoulignement();
    // Only while kAttributsEffaces is clear: sets it, then
    // EffaceAttributsSoulignement.
    void EffaceAttributsUneFois();
    // Places or refreshes the separator object of a sentence followed by a
    // section break (every later sentence is asked after an edit: the test
    // is inline).
    void ActualiseSeparation(ReceveurTrace* receveur)
    {
        if ((mesEtats & kSautDeSection) != 0 && monCorrecteur != nullptr) PlaceSeparation(receveur);
    }

    // ---- Underlines and styles in the corrector window
    // (AffichageSoulignements.cpp; nothing without a corrector controller)

    // Draws every word underline (kind 0 removes it and the tooltip forgets
    // the word) and the sentence marks (under the quick setting `hiatus`).
    void RedessineSoulignements();
    // Every word underline and mark marked changed, to be drawn again.
    void MarqueARedessiner();
    // Every word underline and mark resets its display.
    void ReinitialiseSoulignes();
    // The state of the word's underline (an undo step's).
    void MetsEtatSouligne(std::int16_t jeton, int etat);
    // The state of every sentence mark.
    void MetsEtatMarques(int etat);
    // Tells the word's underline (every word's, and the marks' under
    // `hiatus`) whether an inspection filter is on.
    void ActualiseSoulignement(std::int16_t jeton);
    void ActualiseSoulignements();
    // Recomputes (new choices first, when asked) or only the states, then
    // redraws.
    void Rafraichit(bool recalcule, bool nouveauxChoix, bool etats);
    // Shows another analysis; redrawn unless `sansRedessin`.
    void ChangeAnalyse(std::int16_t index, bool sansRedessin);
    // The sentence's text in runs of one style, appended to the window, then
    // its underlines drawn.
    void StyleTexte();
    // The same runs given to the window's text in place, not redrawn.
    void StyleTexteParPlages();
    // The style of the word at a token: 1 for a reading with the lexeme
    // property of bit 25, else 2.
    int StyleMot(std::int16_t jeton) const;

    // ---- The result of the cell

    // No detection is recorded yet.
    bool ContientDetection(const std::int32_t* codes, int nbCodes) const override;
    // More blanks: AjouteEspaces; fewer: the last token's blanks shrink.
    void AjusteEspacesFin(int nb, int sorteEspace) override;

    // ---- Fields

    std::uint16_t mesEtats = 0;
    Tas* monTasAffichage = nullptr;
    Tas* monTasAnalyse = nullptr;
    Liste* mesSoulignesPhrase = nullptr;
    CtrlCorr* monCtrl = nullptr;
    // Null: the corrector controller is not built in this program.
    CtrlCorrecteur* monCorrecteur = nullptr;
    CellulePhrase* maPhrase = nullptr;
    Liste* mesAnalyses = nullptr;
    Liste* mesAnalysesEnReserve = nullptr;
    std::int32_t maPosition = 0;
    std::int32_t maPositionOrig = 0;
    char* monTexte = nullptr;
    std::int16_t monNbJetons = 0;
    std::int16_t maLongueur = 0;
    std::int16_t monNbAnalyses = 0;
    std::int16_t monAnalyseCourante = 0;
    std::int16_t maMargeCorrections = 0;
    std::int16_t monNbMots = 0;
    std::uint16_t monNbCaracteres = 0;
    std::int16_t* mesDebutsJetons = nullptr;
    sAnalyseAffichee* mesAnalysesAffichees = nullptr;
    Liste** mesChoixAvecAmbig = nullptr;
    Liste** mesChoixSansAmbig = nullptr;
    Liste** mesChoixCourants = nullptr;
    sChoixMot** mesChoixMots = nullptr;
    void* monObjetSeparation = nullptr;
    std::int32_t monNbRepetitions = 0;
    Liste mesPlagesRecherche;

    // Bytes of room of monTexte.
    std::int32_t DonneCapaciteTexte() const { return maCapaciteTexte; }
    // The rank of the record among all the records the process made: a
    // record made again for a sentence has another one even at the address
    // of the old one.
    std::uint64_t DonneNumeroCreation() const { return monNumeroCreation; }

private:
    struct Interne;
    // The separator of a sentence followed by a section break.
    void PlaceSeparation(ReceveurTrace* receveur);
    std::vector<sAnalyseEnregistree*> DonneEnregistrements() const;
    std::uint64_t CompacteAffiches(Interne& interne);
    std::uint64_t ConstruitChoix(Interne& interne);
    std::uint64_t CreeChoixMot(std::int16_t jeton, std::int16_t nbChoix, Interne& interne);
    std::uint64_t CreeMarquesPhrase(const Liste* positions, Interne& interne);
    void NotePlagesDetections(const sAnalyseEnregistree* e, std::vector<std::uint32_t>& plages) const;
    // Frees the compact form: the choice records' detection lists and group
    // cells (on the heap), the underlines, then the display pool.
    void LibereFormeAffichee();

    // Makes monTexte hold at least `capacite` bytes, keeping its first
    // `garde` bytes.
    void AssureCapaciteTexte(std::int32_t capacite, std::int32_t garde);

    // The previous reading of the word walk of the analysis being recorded.
    Mot* monMotPrecedent = nullptr;
    std::int32_t maCapaciteTexte = 0;
    std::int32_t maCapaciteDebuts = 0;
    std::uint64_t monNumeroCreation = 0;

public:
    // ---- Texts of words and detections (AffichageTextes.cpp)

    // Two messages are equal when both have a text and the texts are the
    // same, or neither has one and their detections have the same class.
    static bool MessagesEgaux(const typMessageDetection* a, const typMessageDetection* b);
    // An error from a partial analysis whose detection is not sure there.
    static bool EstErreurDouteuse(const typMessageDetection* message);
    // The class name of a message's detection (Mac OS Roman, "" when none).
    static const char* DonneNomClasse(const typMessageDetection* message);
    // Fills mesClasses, estDouteux and monIdSouligne of alternative c from
    // choice c of the record: the classes in list order (a message equal to
    // the one before it skipped), " + " between, "?" after an alert;
    // "(correct)" when there is none.
    void ResumeClasses(const sChoixMot* choix, sChoixAffiche* tableau, int c) const;
    // The classes of choice c of the record as ResumeClasses gives them,
    // with "?" after an alert only when marqueAlertes (a report that shows
    // the kind of each detection otherwise). *nombre: the classes given;
    // *douteux set when one of them is doubtful.
    static UniChaine ResumeMessages(const sChoixMot* choix, int c, bool marqueAlertes, int* nombre = nullptr,
                                    bool* douteux = nullptr);
    // The alternatives of the word at a token for the context menu: a new
    // array (delete[] by the caller) and its count; none (null, 0) on a
    // sentence that is not displayable or a token that begins no word.
    void DonneChoixMot(std::int16_t jeton, std::int16_t& nb, sChoixAffiche*& tableau) const;
    // The label of alternative k given its corrected text (L bytes) and the
    // original text (O bytes, last blanks excluded): kind 2 "(*original)"
    // for the applied choice, else the corrected text with kind 3 when it
    // differs from the original, 1 when not; nothing (kind 0) when no label
    // is offered. The label's 0x05 bytes become thin spaces.
    static void EtiquetteChoix(const sChoixMot& choix, int k, const char* corrige, int L, const char* original, int O,
                               sChoixAffiche& alternative);
    // Writes the explanation of the detections of the word at a token (or of
    // the sentence's discontinuity mark, when the tooltip shows one) and
    // hands it to the tooltip; nothing on a sentence that is not
    // displayable.
    void EcrisInfobulle(Tooltip* tooltip, std::int16_t jeton) const;

    // ---- The word in context (AffichageTextes.cpp)

    // The original text of the word at a token (current analysis), after
    // the previous word's as "previous | word" when there is one; empty on
    // a sentence that is not displayable or a token outside it.
    void DonneContexteMot(UniChaine& sortie, std::int16_t jeton) const;

    // ---- The correction panel, the prism of a detection and the
    // descriptions of words (AffichageTextes.cpp, AffichageDescriptions.cpp)

    // The alternatives of the word at a token for the correction panel and,
    // in `texte`, the original text of the span they replace: a spacing or
    // joining error widens the span to the previous or the next word, and
    // each label then holds the neighbour's text. None (null, 0, empty) on a
    // sentence that is not displayable or a token without choices.
    void DonneChoixCorrection(std::int16_t jeton, std::int16_t& nb, sChoixAffiche*& tableau, UniChaine& texte) const;
    // The prism a message of the word's choices falls under, by the guide
    // entry of its category (its prism as an error and as an alert); 0 when
    // the guides give none.
    std::uint16_t PrismeDeDetection(const sChoixMot* choix, const typMessageDetection* message) const;
    // Writes into the stream one line per word of the current analysis: its
    // text, the original one when it was corrected, the description of its
    // form and its sense; or the reason why there is none (false).
    bool DecrisMots(oSTstream& flux) const;
    // Writes into the tooltip the descriptions and senses of the readings
    // of the word at a token (nothing on a sentence that is not
    // displayable).
    void EcrisSensMot(Tooltip* tooltip, std::int16_t jeton) const;
    // One text of the word's readings with its (description, sense) pairs.
    struct sSensMot {
        std::string monTexte;
        std::vector<std::pair<std::string, const void*>> mesPaires;
    };
    // The readings of the words inside the word at a token over the
    // analyses of its current choice (all shown analyses without sets), one
    // entry per distinct text in order of appearance, pairs without
    // duplicates.
    std::vector<sSensMot> CollecteSens(std::int16_t jeton) const;
    // Writes the entries, "\r\r" between them, each headed by its text when
    // there are several; inside an entry the pairs that share a description
    // list their senses numbered under it, the pairs that share a sense list
    // their descriptions above it, each other pair stands alone; a letter
    // marks each of them when the entry has more than that group.
    static void EcrisEntreesSens(oSTstream& flux, const std::vector<sSensMot>& entrees);
    // The sense text of a reading's sense data; empty for none (null or 1).
    static std::string TexteSens(const void* sens);
    // A new dictionary result (the caller deletes it) for the reading whose
    // tokens hold the absolute offset; null on a sentence that is not
    // displayable, an offset outside it or without the interface.
    InterfaceAnalexAbs::MotResultat* DonneMotResultat(std::int32_t position, InterfaceAnalex* interface) const;
    // Appends to the list, for every reading of every word of the current
    // analysis, the reading the analyser rebuilds from its lexeme number and
    // category (made in the analyser's pool); readings it cannot rebuild are
    // left out.
    void CollecteMotsLexique(std::vector<Mot*>& liste, Analex* analex) const;
    // The analyses of the word's current choice (its set), or every shown
    // analysis when the word has no sets (AffichageMots.cpp).
    std::vector<std::int16_t> DonneAnalysesDuChoix(const sChoixMot* choix, std::int16_t jeton) const;
};
