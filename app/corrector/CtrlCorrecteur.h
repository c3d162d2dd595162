#pragma once
// The controller behind one corrector window: it reads a host document
// through its host text agent, has the analysis workers analyse its
// sentences, shows each finished sentence in the window (its text, styles,
// underlines and rows of detections) in slices of a few ticks on the main
// thread, and stops or recovers on demand.
//
// Everything runs on the main thread but the operations the workers call
// (AccepteCorrectionDetection, CreeSouligne, DonneTailleSouligne,
// PreparePhrase, ApresAnalysePhrase), which touch only the agent's flag, the
// window's underline factory and the display worker.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/corrector/ControleurAnaDet.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/sDetectionMultiple.h"
#include "app/corrector/sLignePrisme.h"
#include "app/corrector/sPrismeFavori.h"
#include "app/corrector/sStatsPanneaux.h"
#include "base/styled/Abonnay.h"
#include "base/text/TableHache.h"
#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalexAbs.h"
#include "settings/Prefs.h"

class Affichage;
class FenAnaDet;
class FilStatsRepetitions;
class IAgentTexteur;
class IAppliCorrecteur;
class IFenCorrecteur;
class InterfaceAnalex;
class IterListe;
class Profil;
class ListeD;
class ReceveurStatsRepetitions;
class Souligne;
class TraitementMultiple;
class Tas;
class Tooltip;
class oSTstream;
struct sBloc;
struct sRectLigne;

class CtrlCorrecteur : public CtrlCorr, public Abonnay, public ControleurAnaDet {
public:
    // The settings notification of a changed setting of the window.
    static constexpr int kNotificationReglagesFenetre = 200;
    // The longest slice of a non-blocking display, in ticks.
    static constexpr std::uint64_t kTicksTranche = 5;
    // The settings' tooltip mode that shows a detection's tooltip at once.
    static constexpr std::uint8_t kTooltipImmediat = 4;

    CtrlCorrecteur();
    ~CtrlCorrecteur() override;
    // Takes the analysis workers off this corrector and waits until none is
    // in it. Whoever deletes a corrector calls it first: once a destructor
    // runs, a worker still in the corrector would call its virtual
    // functions on a half-destroyed object.
    void LibereTravailleurs();

    // ---- Overrides

    bool AccepteCorrectionDetection() override;
    // Posts to the display worker, unless a batch runs; the result stays
    // for the display to take.
    void ApresAnalysePhrase(CellulePhrase* cellule) override;
    // The window's record (a window-less one without window).
    Souligne* CreeSouligne(int sorte, Affichage* affichage, Tas* tas, std::uint16_t jeton) override;
    void EnlevePhrases() override;
    std::int32_t DonneTailleSouligne() override;
    void SignaleErreurIndefinie() override;
    void SignaleMemoirePleine() override;
    void SignaleErreur(std::int32_t code) override;
    void FinAnalyse(bool drapeau) override;
    void RecommenceDistribution() override;
    void AjouteDifferenceStatistiques(const sStats& avant, const sStats& apres, bool drapeau) override;
    // The base's preparation; the record then belongs to this corrector.
    void PreparePhrase(CellulePhrase* cellule, bool analysable) override;
    // Code 200: the window gets the value of the setting.
    void RecoisNotification(int code, long valeur) override;

    // ---- Window and host

    // Stores the window (owned) and takes its tooltip object once.
    void MetsFenetre(IFenCorrecteur* fenetre);
    IFenCorrecteur* DonneFenetre() const { return maFenetre; }
    bool FenetreEstVisible();
    bool FenetreEstPrincipale();
    void AmeneAuPremierPlan();
    // Cells left to hand out or to show.
    bool ATravailEnCours();
    void EnleveSoulignements(std::int32_t debut, std::int32_t fin);
    void MontreSelection(std::int32_t debut, std::int32_t fin, bool defile = true, bool centre = false,
                         std::int32_t debutPhrase = 0, std::int32_t finPhrase = 0);
    void SurligneIntervalle(std::int32_t debut, std::int32_t fin, bool effacer, std::uint16_t prisme);
    // The agent has gone: no agent (both links cut), the text read-only.
    void OublieTexteur();
    // Detaches the agent unless it is `garde`; the bool, or 0 when an agent
    // was released.
    bool DetacheTexteur(bool resultat, IAgentTexteur* garde);
    IAgentTexteur* DonneTexteur() const { return monTexteur; }
    void AfficheTitre();
    void SignaleCorrectionImpossible(bool plusieurs);
    void ArreteStatsRepetitions();
    void EnregistreFavoris();
    void RecommenceAffichage();
    // The later cells of a cell whose host text changed by `decalage` keep
    // their host offsets.
    void DecalePhrases(CellulePhrase* cellule, std::int32_t decalage);
    // ---- Shifts after a correction (CtrlCorrecteurCorrection.cpp)
    // The shown sentences after `depuis` move by `delta` (maPosition; also
    // maPositionOrig unless `deplacerSeparation`, which re-places the
    // separator of `depuis` first); each re-places its separator.
    void DecaleAffichages(std::int16_t delta, Affichage* depuis, bool deplacerSeparation);
    // The same from the list cell of `depuis` (a caller that walked to it).
    void DecaleAffichagesDepuisCellule(std::int16_t delta, Cellule* cellule, bool deplacerSeparation);
    // The sentences from cell `c` on move by `delta`.
    void DecaleSuivants(std::int16_t delta, Cellule* c, bool deplacerSeparation);
    // Every paired delimiter beyond `position` in the host moves by
    // `delta`, and so does every partner offset beyond it (an unpaired
    // partner, -1, stays).
    void DecaleDelimiteurs(std::int16_t delta, std::int32_t position);

    // ---- Attachment, closing

    bool AttacheTexteur(IAgentTexteur* agent);
    void FermeCorrecteur(bool enregistre);
    void Desactive();
    void RemetAZero();
    void VideAffichage();
    void VerifieFenetre();

    // ---- Reactivation and re-analysis (the application calls them)

    // The window came back: the agent resumes its link for the corrector;
    // when the host document is gone the application forgets the agent.
    // False then.
    virtual bool Reprends();
    // Re-analysis after a settings change (the third value is not used).
    virtual void Reanalyse(bool relire, bool toutes, bool inutilise, bool option, std::int16_t mode);
    // Re-analysis of the sentences concerned by personal-dictionary words
    // added or removed: word numbers and C strings.
    virtual void ReanalyseMots(Liste* mots, Liste* graphies);

    // ---- Reactivation (CtrlCorrecteurReprise.cpp)

    // The window became the main window: the pending edit goes to the host,
    // then Reprends unless the application suspended its host links, a
    // corrector is being closed, the host text is being attached or a batch
    // runs.
    void FenetreDevientPrincipale();
    // The settings' answer "from the current sentence" to the question of
    // where a re-analysis starts (settings/Prefs.h's monChoixReprise).
    static constexpr std::int16_t kRepriseDepuisPhraseCourante = Prefs::kRepriseDepuisPhraseCourante;
    // A corrector is being closed (set by FermeCorrecteur for its duration).
    static inline std::atomic<bool> ourFermetureEnCours{false};

    // ---- The names the window calls (each one the operation named beside)

    // Applies a pending user edit (ValideEditionEnCours).
    void TermineEditionEnCours() { ValideEditionEnCours(); }
    // Whether the edit may be made (AccepteEdition); the edit once made
    // (EnregistreEdition).
    bool AccepteModification(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
    {
        return AccepteEdition(debut, fin, texte);
    }
    void AppliqueModification(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
    {
        EnregistreEdition(debut, fin, texte);
    }
    // The window became main (FenetreDevientPrincipale).
    void FenetreActivee() { FenetreDevientPrincipale(); }
    // The window hands itself to its controller (MetsFenetre).
    void AttacheFenetre(IFenCorrecteur* fenetre) { MetsFenetre(fenetre); }
    // The display worker's step (AfficheResultats).
    void AffichePhrasesAnalysees(bool bloquant, std::int32_t n) { AfficheResultats(bloquant, n); }
    // The enabled commands worked out again and given to the window
    // (ActualiseCommandes).
    void MetsAJourCommandesActives() { ActualiseCommandes(); }
    // One slice of a batch, true while detections remain; its end.
    bool TraiteLotDetections(TraitementMultiple* lot);
    void TermineLotDetections(TraitementMultiple* lot);
    // The width of the shown text changed: the underlines and highlights
    // are laid again over the new lines.
    void LargeurAChange();
    // Whether the corrector may be closed now: not while a batch runs or a
    // corrector is being closed.
    bool PeutEtreFerme() const;
    // The highlights of every sentence drawn again.
    void RedessineSurlignes() { ResouligneTout(nullptr, nullptr); }

    // ---- Direct editing of the shown text (CtrlCorrecteurEdition.cpp)

    // Asked by the window before it replaces [debut, fin) of its text by
    // `texte`: false refuses the edit, which the window then does not make.
    bool AccepteEdition(std::int32_t debut, std::int32_t fin, const UniChaine& texte);
    // Told by the window once it made the change: the edit joins the
    // pending one, the later sentences move, and an edit that completes a
    // sentence goes to the host at once.
    void EnregistreEdition(std::int32_t debut, std::int32_t fin, const UniChaine& texte);
    // The region that adding the edit to the pending one gives: its 8-bit
    // text, its start and end in the shown text as it was before the edits,
    // and the indices in mesAffichages of its first and last sentence. With
    // an edit pending the outputs hold the pending region on entry.
    void EtendRegionEdition(std::int32_t debut, std::int32_t fin, const UniChaine& texte, std::string* texteRegion,
                            std::int32_t* debutRegion, std::int32_t* finRegion, std::int32_t* curseurDebut,
                            std::int32_t* curseurFin, bool effacer, bool convertirRetours);
    // The offset past which an edit ending at `fin` needs no sentence.
    std::int32_t LimiteEdition(std::int32_t fin) const;
    // EtendRegionEdition over the shown sentences in order.
    void EtendRegion(const std::vector<Affichage*>& affichages, std::int32_t debut, std::int32_t fin,
                     const UniChaine& texte, std::string* texteRegion, std::int32_t* debutRegion,
                     std::int32_t* finRegion, std::int32_t* curseurDebut, std::int32_t* curseurFin, bool effacer,
                     bool convertirRetours);
    // The spacing rule over the 8-bit text: at most three blanks in a row,
    // no space right after a line break, at most two line breaks in a row.
    static bool TexteEditionAcceptable(const std::string& texte);
    // Every shown sentence places its separator object again (the window's
    // text width changed).
    void ReplaceSeparations();
    // The indices in mesAffichages of the first and the last sentence of the
    // pending edit.
    std::int32_t monEditionCurseurDebut = 0;
    std::int32_t monEditionCurseurFin = -1;
    // The walk of the shown sentences up to an accepted edit, which the
    // recording of that edit takes up while the list and the sentences'
    // positions have not changed since (every change of either counts in
    // monNoAffichages).
    struct ParcoursEdition {
        std::vector<Affichage*> affichages;
        Cellule* fond = nullptr;
        std::int32_t limite = 0;
        std::uint64_t noAffichages = 0;
        bool pret = false;
    };
    ParcoursEdition monParcoursEdition;
    std::uint64_t monNoAffichages = 0;
    // The list of shown sentences or their positions changed.
    void NoteAffichagesChanges() { ++monNoAffichages; }
    // The length the window's text gained by the edits since the host was
    // last read (the sentences of the region do not count it).
    std::int32_t monDecalageEdition = 0;

    // ---- Re-reading the host text (CtrlCorrecteurRelecture.cpp)

    // Where the position goes back after a re-reading.
    struct sPositionsRelecture {
        // The new index of the old current sentence (-1 not known).
        std::int32_t indexCourant = -1;
        // The host offset delta of that sentence.
        std::int32_t decalage = 0;
        // The new index of the old last sentence to show again (-1 none).
        std::int32_t indexDernier = -1;
        // The old current sentence was not found again.
        bool introuvable = false;
    };
    // The host agent replaces [debut, fin) of its text by the 8-bit text,
    // then the text is read again; a range that changed under the corrector
    // or that the host refuses is not replaced (the alert of a correction
    // that cannot be made, then a re-reading).
    void RemplaceDansHote(std::int32_t debut, std::int32_t fin, std::int32_t finBloc, const char* texte,
                          std::int32_t longueur);
    // Reads the host text again when forced or when the host tells it
    // changed: the cells whose text is unchanged keep their analyses, the
    // analysis restarts from the first change and the display is rebuilt
    // from there with the position put back. True when something changed.
    bool RelisTexte(bool force, sPositionsRelecture* positions, bool parPlage, bool blocSeul, bool forceEncore);
    // The sentence's text is still the host's (the agent's copy) from its
    // start, and the next sentence starts right after it.
    bool PhraseInchangee(const Affichage* affichage, std::int32_t index);
    // Rebuilds the display from sentence `premiere` (cells from there lose
    // their display and are shown again in order), then puts the position
    // back by the record.
    // `garderTexte`: the cut text stays shown until then (CoupeAffichage).
    void ReconstruisAffichage(std::int32_t premiere, const sPositionsRelecture& positions, bool parPlage,
                              bool garderTexte = false);
    // The workers are given a corrector again after a stop: the
    // application's choice, else this corrector when it is the served one.
    void RedonneTravail();
    // The position to put back once the sentence of that index is shown
    // again (-1 none), with its token (-1: its first underline). True
    // while one waits (the first detection is not chosen meanwhile).
    bool RetablisPositionEnAttente(Affichage* affichage, std::int32_t index);
    std::int32_t monIndexARetablir = -1;
    std::int16_t monJetonARetablir = -1;
    // The display cut after its first n sentences (TronqueAffichage,
    // keeping), with what typed edits added to the window's text.
    // `garderTexte`: the text of the sentences cut stays on screen until
    // they are shown again (IFenCorrecteur::GardeTexteEnAttente).
    void CoupeAffichage(std::int32_t n, bool garderTexte = false);
    // The re-reading's guard.
    bool jeSuisEnRelecture = false;

    // ---- Results

    // Shows the sentences whose analysis is ready, in text order: without
    // blocking for at most kTicksTranche ticks, then the display worker is
    // asked again while cells remain; blocking, n of them.
    void AfficheResultats(bool bloquant, std::int32_t n);
    void ArreteAnalyse();
    void ArreteAPartirDe(std::int32_t& variable, std::int32_t index);
    void ArreteCorrection();
    void Annule();
    void TronqueAffichage(std::int32_t n, bool garde, bool garderTexte = false);
    void TronqueEtRafraichis(std::int32_t n);
    // Nothing while no edit is pending.
    void ValideEditionEnCours();
    void Suspends();
    void ReglagesChanges(bool affichageChange, bool refiltre, bool redessine);

    // ---- Enabled commands (CtrlCorrecteurCommandes.cpp)

    // The command bits: the command word of ExecuteCommande and the mask of
    // enabled commands given to the window.
    static constexpr std::uint32_t kCmdCasSeul = 0x1;
    static constexpr std::uint32_t kCmdSelectionListe = 0x2;
    static constexpr std::uint32_t kCmdCasIdentiques = 0x4;
    static constexpr std::uint32_t kCmdCorriger = 0x8;
    static constexpr std::uint32_t kCmdEditerMot = 0x10;
    static constexpr std::uint32_t kCmdRetablir = 0x20;
    static constexpr std::uint32_t kCmdIgnorer = 0x40;
    static constexpr std::uint32_t kCmdNePlusSignaler = 0x80;
    static constexpr std::uint32_t kCmdReactiver = 0x100;
    static constexpr std::uint32_t kCmdPrecedent = 0x200;
    static constexpr std::uint32_t kCmdSuivant = 0x400;
    static constexpr std::uint32_t kCmdAjouter = 0x800;
    static constexpr std::uint32_t kCmdAjouterBis = 0x1000;
    static constexpr std::uint32_t kCmdReglagesBis = 0x2000;
    static constexpr std::uint32_t kCmdReglages = 0x4000;
    static constexpr std::uint32_t kCmdExplication = 0x8000;
    static constexpr std::uint32_t kCmdFermeExplication = 0x10000;
    static constexpr std::uint32_t kCmdNatureFonction = 0x20000;
    static constexpr std::uint32_t kCmdFermeInformation = 0x40000;
    static constexpr std::uint32_t kCmdArticleGuide = 0x80000;
    static constexpr std::uint32_t kCmdDictionnaires = 0x100000;
    static constexpr std::uint32_t kCmdGuides = 0x200000;
    static constexpr std::uint32_t kCmdAnalyseDetaillee = 0x400000;
    static constexpr std::uint32_t kCmdRendsLaMain = 0x800000;
    static constexpr std::uint32_t kCmdOteChoixCas = 0x1000000;
    static constexpr std::uint32_t kCmdChoisisPrisme = 0x2000000;
    static constexpr std::uint32_t kCmdChoixCas = 0x4000000;

    // Works out the enabled commands and gives them to the window; nothing
    // while the text is read again.
    void CalculeCommandes();
    // The same, then the window centres its selection and refreshes.
    void ActualiseCommandes();
    // The command word sent by the window's buttons, menus and keys.
    void ExecuteCommande(std::uint32_t commande, bool depuisMenu, std::uint32_t parametre);
    // Whether the personal dictionary takes words: the engine's user
    // dictionary was opened and is usable.
    static bool DicoPersoPrendMots();
    // The writing profile shared by the application (not owned; null for
    // none), installed by the application.
    static void MetsProfilPartage(Profil* profil);
    static Profil* DonneProfilPartage();

    // ---- Input of the window (CtrlCorrecteurCommandes.cpp); true when the
    // event was handled

    bool CliqueDansTexte(std::int32_t position, std::int32_t nbClics, bool option, bool commande, bool majuscule,
                         bool menuContextuel, bool* dejaCourant);
    bool ToucheRetour(bool option);

    // The names the corrector's text view and window controller call, over
    // the operations of this section and of the tooltip's: a click in the
    // text (`dejaCourant` set when it fell on the current detection and
    // nothing was done), the window's selection read again, the hover of an
    // underline, the row clicks of the tooltip (`graphie`: the spellings'
    // column), the tooltip hidden.
    bool TraiteClic(std::int32_t position, std::int32_t nbClics, bool option, bool commande, bool majuscule,
                    bool menuContextuel, bool* dejaCourant)
    {
        return CliqueDansTexte(position, nbClics, option, commande, majuscule, menuContextuel, dejaCourant);
    }
    void MetsAJourSelection() { SelectionTexteChangee(); }
    void AfficheTooltipSouligne(Souligne* souligne) { SourisSurSouligne(souligne); }
    bool EstTooltipDuSouligne(const Souligne* souligne) const { return EstDetectionDeBulle(souligne); }
    void ClicDansTooltip(Tooltip* tooltip, bool graphie, std::int16_t ligne, int nbClics, bool option, bool majuscule)
    {
        CliqueTooltip(tooltip, graphie, ligne, nbClics, option, majuscule);
    }
    // A link of the tooltip followed (a button or a title: its number); a
    // link followed no longer belongs to the mouse.
    void SuisLienTooltip(std::uint16_t numero);
    // The word selected in the explanation looked up in the dictionaries.
    void ChercheSelectionTooltip() { OuvreDictionnairesSurBulle(); }
    // The case counter of the tooltip's detection.
    void CliqueSurNbCas(Tooltip* tooltip);
    // The cancel command: during a batch it only asks the batch to stop at
    // its next slice; otherwise the pending edit is applied and the
    // analysis in progress stopped. Always true.
    bool Interromps();
    // Whether the current position was placed by the user's own selection
    // in the text rather than by a move to a detection.
    bool SelectionParUtilisateur() const { return jeSelectionneLeTexte; }
    bool ToucheTabulation(bool option, std::uint32_t touche, std::uint32_t modificateurs);
    bool ToucheZero(bool commande, bool option, std::uint32_t touche, std::uint32_t modificateurs);
    bool FlecheHaut(bool commande, bool option, bool parMot, bool focusDansListe);
    bool FlecheBas(bool commande, bool option, bool parMot, bool focusDansListe);
    void SelectionTexteChangee();
    void SelectionListeChangee(const std::vector<Souligne*>& soulignes);
    void SelectionPlageChangee(std::int32_t debut, std::int32_t fin);
    // The double click on a row of the detections list; `menu` tells the
    // window to pop up its double-click menu.
    void DoubleClicListe(bool* menu);
    void MontreInformationMot();
    void PlaceCurseurApresMot();

    // ---- Current detection and navigation (CtrlCorrecteurNavigation.cpp)

    // The current sentence, null when none is shown.
    Affichage* DonneAffichageCourant() const;
    void SelectionneDetection(std::int16_t jeton, bool tooltip, bool dansTexteur, bool defile, bool centre,
                              bool dePhrase);
    void SelectionnePlage(std::int32_t debut, std::int32_t fin, bool defile, bool fenetre, bool dansFenetre,
                          bool plageLibre, bool fenetre2);
    void DeselectionneDetection();
    void MontreCourant();
    // Underlines [first, last] again (the whole text with null).
    void ResouligneTout(Affichage* premier, Affichage* dernier);
    void ActualiseSoulignementCourant();
    void AllerADetection(std::int32_t deplacement, std::int16_t jeton, bool dePhrase);
    bool VaDetectionSuivante(std::int32_t mode);
    bool VaDetectionPrecedente(std::int32_t mode);
    bool MotPrecedent();
    bool MotSuivant();
    bool PremierMot();
    bool DernierMot();
    bool SectionPrecedente();
    bool SectionSuivante();
    bool TrouvePlageSuivante(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin);
    bool TrouvePlagePrecedente(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin);
    bool PremierePlage(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin);
    bool DernierePlage(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin);
    void AllerAPlage(std::int32_t deplacement, std::int32_t debut, std::int32_t fin, bool fenetre2);
    bool Suivant(bool mode);
    bool Precedent(bool mode);
    void MontrePremierePlage();
    void ChangeAnalyse(std::int16_t analyse, bool actualise);
    bool PlageAuCurseur(std::int32_t& debut, std::int32_t& fin);
    // Whether the filter is on with the effective prism `prisme`.
    bool EnSurlignage(std::uint16_t prisme) const;
    // The effective current prism: the current code, a favourite code read
    // through the favourites (CtrlCorrecteurPrismes.cpp).
    std::uint16_t DonnePrismeCourant() const;

    // ---- Prism filter, favourites, free search and quick settings
    // (CtrlCorrecteurPrismes.cpp)

    // The first favourite code: favourite i is the code 331 + i.
    static constexpr std::uint16_t kCodeFavoris = 331;
    // The free search, the recurrent words, the etymology.
    static constexpr std::uint16_t kPrismeRechercheLibre = 330;
    static constexpr std::uint16_t kPrismeMotsRecurrents = 209;
    static constexpr std::uint16_t kPrismeEtymologie = 210;
    // Codes above 330 that name a favourite of the list.
    bool EstCodeFavori(std::uint16_t code) const;
    // The prism of a code: a favourite's through the stable identifiers (0
    // for one unknown there), 0 for a code above 331 that names no
    // favourite, any other code itself.
    std::uint16_t DonnePrisme(std::uint16_t code) const;
    // The index of the favourite with this stable identifier, or -1.
    int DonneIndexFavori(std::uint16_t idUnique) const;
    // Inserts a favourite at a position (at the end when negative or beyond)
    // and saves; false when it is already a favourite.
    bool AjouteFavori(std::uint16_t idUnique, int position);
    // Moves favourite `de` before index `vers` and saves; true.
    bool DeplaceFavori(int de, int vers);
    // Removes a favourite and saves; false when absent.
    bool SupprimeFavori(std::uint16_t idUnique);
    // Copies the favourites into the settings and writes them, with alert
    // 24 when writing fails (the favourites stay in memory).
    void SauveFavoris();
    // Chooses a prism: the filter, the current code, the underlines or
    // highlights, the window's mode, list and title.
    void ChoisisPrisme(std::uint16_t prisme, bool deselectionne, bool commeFavori, bool rafraichisTout);
    // The window's entry points.
    void ChoisisPrismeDeFenetre(std::uint16_t prisme, bool commeFavori, bool drapeau1, bool drapeau2);
    void PanneauPrismeMontre(std::uint16_t prisme, bool commeFavori);
    void MontrePrisme(std::uint16_t prisme);
    // Command word 0x2000000: the prism of `parametre`, its line selected.
    void ChoisisPrismeDeCommande(std::uint32_t parametre);
    void ChoisisPartTemps(int part);
    void ChoisisPartCategories(int part);
    void ChoisisMotsRecurrents(const std::vector<sNoMotCateg>& mots);
    void ChoisisEtymologie(std::uint8_t origine, const std::vector<std::uint8_t>& langues);
    void PrismeReglagesChanges(bool deselectionne, bool recommence);
    // 0 the text not highlighted, 2 highlighted for the free search or the
    // recurrent words, 1 for any other prism.
    int DonneModeFiltre() const;
    // The prism whose label and colour show the current one: 70 with the
    // filter off, the only enabled child of a prism of flag 16, else itself.
    std::uint16_t DonnePrismeAffiche(std::uint16_t prisme) const;
    // The path of labels from level 1 down to the prism, " > " between
    // (empty outside 1-331).
    void DonneTitrePrisme(UniChaine& titre, std::uint16_t prisme) const;
    void DonneTitreListe(UniChaine& titre) const;
    bool EtymologieCorrespond(const diacro::InfoLangueIndex& langue) const;
    bool LangueChoisie(std::uint8_t langue) const;
    // The forms of the free-search text (`texte`): they are looked for in
    // every sentence, then the settings-changed path.
    void EffectueRecherche(const UniChaine& texte);
    // The forms of a search text: the text, then (with `flexions`) every
    // inflected form of the lexicon's readings spelled like it (exactly, or
    // without regard to case and accents), in the text's case pattern,
    // longest first, none twice; none for a text of blanks.
    std::vector<std::string> DonneFormesRecherche(const UniChaine& texte, bool formeExacte, bool flexions = true);
    void ChoisisModulateurTypo(bool valeur);
    void ChoisisModulateurAlertes(bool valeur);
    void ChoisisModulateurAmbig(bool valeur);
    void ChoisisModulateurHiatus(bool valeur);
    void ChoisisJeu(std::uint8_t jeu);
    virtual void AppliqueModulateurs(bool typoOuAlertes, bool ambiguites, bool hiatus);
    // The quoted passages of the sentence, highlighted when asked under
    // the quotation prism.
    void SouligneCitations(Affichage* affichage, bool surligne, bool tout);
    // Highlights the free-search matches of every shown sentence.
    void SurligneRecherche();
    // Highlights the ranges of the chosen prism in every shown sentence
    // (the free search's are SurligneRecherche's).
    void SurlignePrisme();

    // ---- Searches over the shown sentences (CtrlCorrecteurRecherche.cpp);
    // each gives the sentence move from the current sentence.

    Affichage* TrouveAffichage(std::int32_t position, std::int32_t* index = nullptr) const;
    Affichage* DeplaceCourant(std::int32_t n);
    bool RendCourante(std::int32_t position);
    Affichage* DonneDepart(std::int16_t* jeton);
    bool DetectionSuivante(std::int32_t* deplacement, std::int16_t* jeton, bool* estDePhrase, std::int32_t mode);
    bool DetectionPrecedente(std::int32_t* deplacement, std::int16_t* jeton, bool* estDePhrase, std::int32_t mode);
    bool PlageSuivante(IterListe* curseur, std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin);
    bool PlagePrecedente(IterListe* curseur, std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin);
    bool CitationSuivante(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin);
    bool CitationPrecedente(std::int32_t* deplacement, std::int32_t* debut, std::int32_t* fin);
    bool TrouvePlageVoisine(bool suivante, const Affichage& depart, std::int32_t* deplacement, std::int32_t* debut,
                            std::int32_t* fin);
    Souligne* DernierSouligneAvant(IterListe* curseur);
    void SelectionneDansTexteur();
    bool ToucheGauche(bool commande, bool option, bool parMot, bool focusDansListe);
    bool ToucheDroite(bool commande, bool option, bool parMot, bool focusDansListe);

    // ---- The tooltip as the navigation needs it; its content and the
    // choice of corrections come with the tooltip.

    // Shows the tooltip in the mode flags on its own detection, the record
    // `souligne` or the current detection.
    void AfficheTooltip(std::uint16_t drapeaux, bool duTooltip, Souligne* souligne, bool force);
    void RafraichisTooltip(bool force);
    void CacheTooltip();
    void ReduisTooltip();
    bool TooltipEstMontre() const;
    // The plus key ("+" or "="): the tooltip's next mode, or Ajouter with
    // Command.
    bool TouchesTooltip(bool commande, bool option, std::uint32_t touche, std::uint32_t modificateurs);
    // The minus key ("-" or "_"): the tooltip reduced, or hidden.
    bool ReduisOuCacheTooltip();
    void SourisSurSouligne(Souligne* souligne);
    // The current word shows its proposal `choix`: false when it has at
    // most one or no analysis gives it.
    bool ChoisisCorrection(std::int16_t choix, bool rafraichis);
    // The tooltip's word shows the proposal before (direction < 0) or after
    // its current one, round the ends.
    bool ChoixVoisin(int direction);
    bool MontreDetection(Affichage* affichage, std::int16_t jeton, bool fenetre, bool dePhrase);

    // ---- The tooltip and the choice of corrections
    // (CtrlCorrecteurTooltip.cpp)
    // The tooltip shows this underline: same sentence, same token, and both
    // or neither the mark of a partial analysis.
    bool EstDetectionDeBulle(const Souligne* souligne) const;
    // The summary rows of the underline handed to the tooltip: "Analyse
    // partielle" for a partial analysis, else the word's choices.
    void DonneTextesBulle(Souligne* souligne);
    // A click on a proposal of the tooltip (`choix`), with the click count
    // and the two modifiers; a double click may correct.
    void CliqueTooltip(Tooltip* tooltip, bool double_, std::int16_t choix, int nbClics, bool option, bool commande);
    // The proposal chosen in the detections table: shown, chosen, and
    // corrected unless `garde`.
    void ChoixDansTable(Souligne* detection, std::int16_t choix, bool garde);

    // ---- Actions on detections

    // Corriger when enabled, else Rétablir when enabled; `suivant` goes on
    // to the next detection after.
    void CorrigeOuRetablit(bool suivant);
    // Ignorer when enabled, else Réactiver when enabled.
    void IgnoreOuReactive(bool suivant);
    // Applies an action (8, 32, 64, 128, 256) to the current detection or
    // the detections selected: nothing until the undo of corrections, which
    // records and applies the steps, comes.
    virtual void AppliqueAction(bool suivant, bool identiques, std::uint32_t action);

    // ---- Undo history of the shown sentences (CtrlCorrecteurUndo.cpp)
    // Empties mesAffichagesAvecOperations and drops every operation of the
    // window's undo manager.
    void OublieOperations();
    // A shown sentence is going: the history goes with it when one of its
    // detections has an operation, and a running batch is cancelled.
    void PhraseDetruite(Affichage* affichage);
    // The sentences whose detections have registered operations.
    std::set<Affichage*> mesAffichagesAvecOperations;
    // After an action (or a batch, or an undo step): the host told that
    // editing ended after a batch, underlines and the list refreshed, the
    // next detection when asked and the action went through, the tooltip
    // and the commands again.
    void ApresAction(bool reussi, bool depuisLot, bool suivant);
    // ApresAction(true, false, false), after the window's undo or redo of
    // one of the controller's operations.
    void ApresUndoRedo();
    // One undoable action on a detection: in a batch, a detection the
    // action does not apply to is skipped (true). The operation is made,
    // executed and registered whatever its result, which is returned.
    bool ExecuteAction(Souligne* detection, std::uint32_t action, bool dansLot, const IterListe& curseur);
    // Whether a detection in a batch takes the action.
    static bool EstEligible(const Souligne* detection, std::uint32_t action);
    // A batch over the detections (in text order) as one undo group, in
    // slices; `groupe` is the map's end for a batch without group.
    using GroupeCas = std::map<sDetectionMultiple, std::set<Souligne*>>::iterator;
    void LanceTraitementMultiple(GroupeCas groupe, const std::vector<Souligne*>& detections, bool suivant,
                                 bool identiques, std::uint32_t action);
    // The tick clock in force.
    std::uint64_t DonneTicks() const { return monHorloge ? monHorloge() : 0; }
    // Every shown sentence filtered again (after a change of the profile's
    // list), and an open tooltip shown again.
    void RefiltreTout();

    // ---- Identical detections (CtrlCorrecteurCasIdentiques.cpp)
    // An item of the menu of the detections list's title.
    struct sTitreListe {
        static constexpr std::uint32_t kToutes = 1u << 24;
        static constexpr std::uint32_t kPrisme = 1u << 25;
        static constexpr std::uint32_t kCasIdentiques = 1u << 26;
        std::uint32_t sorte = 0;
        std::uint16_t prisme = 0;
        UniChaine texte;
        bool choisi = false;
    };
    // Files the detection in the group of the key (made when new); every
    // member gets the group's size as its count; with `notifie`, the
    // tooltip shows again when it shows a member.
    GroupeCas AjouteCasIdentique(const sDetectionMultiple& cle, Souligne* detection, bool notifie);
    // Takes the detection out of its group (`groupe`, the group cell of its
    // choices record: the key, null for none), which becomes null; an
    // emptied group stays.
    void RetireCasIdentique(void*& groupe, Souligne* detection, bool notifie);
    // The group of a detection, the map's end for none.
    GroupeCas GroupeDe(const Souligne* detection);
    // The group whose key is at that address (a group cell's), the map's
    // end for none.
    GroupeCas GroupeParCle(const void* cle);
    // The members of the group appended, sorted by the start of their
    // sentence, then by index.
    void CollecteCas(GroupeCas groupe, std::vector<Souligne*>& cas);
    void CollecteCasCourants(std::vector<Souligne*>& cas);
    // The identical cases of the detection shown in the list, or all the
    // detections again (none, or its group already chosen).
    void ChoisisCasIdentiques(Souligne* detection);
    void CliqueSurNbCas(Souligne* detection);
    void RemplisTitresListe(std::vector<sTitreListe>& items, const std::vector<Souligne*>& selection);
    // The group items of the current detection's menu (none until the
    // sentence's prisms give them).
    void RemplisMenuGroupes(std::vector<sTitreListe>& items);
    bool EstAutreChoix(std::uint16_t prisme) const;

    // ---- Window calls of the shown sentences (jeModifieLaFenetre held)

    void AjouteTexteFenetre(const char* texte, std::int32_t longueur, int style);
    void RemplaceTexteFenetre(std::int32_t debut, std::int32_t fin, const char* texte, std::int32_t longueur);
    void RafraichisTexteFenetre(std::int32_t debut, std::int16_t longueur, int style);
    void DonneRectLigneFenetre(sRectLigne& rect, std::int32_t position);
    void EnleveSoulignementFenetre(Souligne* souligne, std::int32_t debut, std::int32_t fin);
    void EnleveMarqueFenetre(Souligne* souligne, std::int32_t position);
    void DessineSoulignementFenetre(Souligne* souligne, std::int32_t debut, std::int32_t fin);
    // 2 without analysis to show, 3 unless the selection was made in the
    // text, else 1 for the sentence of the selection's start.
    int StylePhrase(const Affichage* affichage) const;
    // The tooltip forgets the token of the sentence and hides when it shows
    // it.
    void OublieTooltipDe(const Affichage* affichage, std::int16_t jeton);
    // Whether the inspection filter is on: the prism filter is on with an
    // effective prism outside the correction prisms 69-163.
    bool FiltreInspectionActif() const;

    // ---- Statistics of the text and the repetition thread
    // (CtrlCorrecteurStatistiques.cpp)

    // The statistics of one shown sentence (its sizes with `tout`) into an
    // emptied record. On the main thread a running repetition thread is
    // stopped first (the sentence is about to change) and started again by
    // the next AjouteDifferenceStatistiques.
    virtual void CompteStatistiquesPhrase(Affichage* affichage, const IterListe& curseur, bool tout, sStats& stats);
    // The statistics of the sentence just appended to the shown ones join
    // the text's.
    void AjouteStatistiquesAffichage(Affichage* affichage);
    // With the filter on the repetitions and a current detection, the
    // repetitions of the current word are underlined in their style and
    // widen the pending redraw range.
    void SouligneRepetitionsCourant();
    // Stops the running repetition thread, then starts a new one.
    void LanceStatsRepetitions();
    // Shown sentences are about to change on the main thread: a running
    // repetition thread is stopped, and started again by the next
    // statistics difference.
    void SuspendsStatsRepetitions();
    // On the main thread, once the thread has walked every sentence.
    void RecoisStatsRepetitions();
    // Every statistic counted again over the shown sentences; the
    // repetitions counted again by a new thread with `relance`, else kept.
    void RecalculeStatistiques(bool relance);
    // The five texts of the status line: sentences, words, errors, alerts,
    // ambiguities (all empty without a sentence).
    void DonneStatsLocales(std::array<UniChaine, 5>& textes) const;
    // The status line shown, the window's refresh flag taking `rafraichis`
    // for the call.
    void AfficheStatistiques(bool rafraichis);
    void RafraichisStatistiques();
    // The records of the statistics panels.
    void DonneStatsTailles(sStatsPanneaux::sTailles& tailles) const;
    void DonneStatsPerformances(sStatsPanneaux::sPerformances& performances) const;
    void DonneRepartitionPrincipale(std::uint16_t prisme, std::vector<sStatsPanneaux::sLigneRepartition>& lignes) const;
    void DonneRepartitionSecondaire(std::uint16_t prisme, std::vector<sStatsPanneaux::sLigneRepartition>& lignes) const;
    void DonneMotsRecurrents(std::vector<sStatsPanneaux::sLigneMot>& lignes);
    void DonneStatsEtymologie(sStatsPanneaux::sEtymologie& etymologie, std::uint8_t origine);
    // A click on the performance level (1 to 5): the dictionaries open on
    // the level's word. Any other level does nothing.
    void OuvreNiveau(std::int16_t niveau);
    // The word of a level, empty outside 1 to 5.
    static const char* DonneMotNiveau(std::int16_t niveau);
    // The panels' names of the services above (thin members), and the two
    // pies: the categories (the seven rare ones drawn only with `tout`),
    // the tenses.
    void DonneStatsContenu(sStatsContenu& contenu) const { DonneStatsTailles(contenu); }
    void ConsulteNiveau(std::int16_t niveau) { OuvreNiveau(niveau); }
    void DonneFrequencesMots(std::vector<sFrequenceMot>& mots) { DonneMotsRecurrents(mots); }
    bool EstLangueChoisie(std::uint8_t langue) const { return LangueChoisie(langue); }
    void DonneStatsCategories(sStatsTarte& tarte, bool tout) const;
    void DonneStatsTemps(sStatsTarte& tarte) const;
    void ChoisisPointeCategories(int index) { ChoisisPartCategories(index); }
    void ChoisisPointeTemps(int index) { ChoisisPartTemps(index); }
    void ChoisisLangues(std::uint8_t origine, const std::vector<std::uint8_t>& langues)
    {
        ChoisisEtymologie(origine, langues);
    }
    void ChoisisMots(const std::vector<sNoMotCateg>& mots) { ChoisisMotsRecurrents(mots); }
    // Whether a repetition thread is running (made and not yet received).
    bool StatsRepetitionsEnCours() const { return monFilStats != nullptr; }
    // Called by the thread before each sentence with its index (tests).
    using AvantPhraseStats = std::function<void(std::int32_t)>;
    void MetsAvantPhraseStats(AvantPhraseStats avant) { monAvantPhraseStats = std::move(avant); }
    const AvantPhraseStats& DonneAvantPhraseStats() const { return monAvantPhraseStats; }
    // The refresh nesting counter of every corrector (main thread only).
    static inline int ourNiveauRafraichissement = 0;

    // ---- Installed services

    // The application's short name, given by the shell.
    void MetsNomApplication(const UniChaine& nom) { monNomApplication = nom; }
    // The tick clock (the system's by default).
    using Horloge = std::function<std::uint64_t()>;
    void MetsHorloge(Horloge horloge) { monHorloge = std::move(horloge); }
    // What the application does when a corrector closes: by default the
    // corrector deletes itself.
    using Retrait = std::function<void(CtrlCorrecteur*)>;
    void MetsRetrait(Retrait retrait) { monRetrait = std::move(retrait); }

    // The sentences handed out and not shown yet, as told to the pool.
    std::int32_t DonneRetard() const;

    // Counts for the tests: FinAnalyse(true) calls, the cells shown.
    std::int32_t DonneNbFinsAnalyse() const { return monNbFinsAnalyse; }
    std::int32_t DonneNbPhrasesAffichees() const { return monNbPhrasesAffichees; }

    // ---- The tools on the text (CtrlCorrecteurOutils.cpp)

    // The longest text the tools are given, in bytes.
    static constexpr std::int32_t kLongueurTexteOutils = 1023;
    // The context taken on each side of the caret for its word.
    static constexpr std::int32_t kContexteMotCurseur = 100;
    // The text the tools open on: the tooltip's own, the selected detection,
    // or in free-range mode the word around the caret or the trimmed
    // selection (then selected). With `resultat`, the result record of the
    // word (owned by the caller; null when none can be made).
    void DonneTexteOutils(UniChaine& texte, InterfaceAnalexAbs::MotResultat** resultat);
    // The guides at the article of a command (2 to 12), of the current prism
    // or detection, or on the text for the tools.
    void OuvreGuides(std::uint8_t commande);
    // The dictionaries (0: the default one) on the chosen word or language of
    // the prism panel, or on the text for the tools.
    void OuvreDictionnaires(std::uint8_t dictionnaire);
    // The settings window at the panel of the current prism or detection.
    void OuvreReglages();
    // The host agent, when there is one, prepared for the tools: false, the
    // failed command told, when it cannot serve them.
    bool PrepareTexteurPourOutils(IAppliCorrecteur& appli);
    // A link of the tooltip: 133, 134, 135 a dictionary, 136-934 an article.
    void CliqueLienTooltip(std::uint16_t lien);
    void MontreAnalyseDetaillee();
    void PositionneAnalyseDetaillee();
    // The previous or next analysis button: the visible analysis n.
    void AnalyseVoisine(std::int16_t n) override;
    // A click on row `ligne` of the detailed analysis.
    void CliqueLigneAnalyse(long ligne) override;
    void ImprimeArbres(bool toutes) override;
    void DonneNoEtNbAnalyses(std::int16_t& no, std::int16_t& nb) override;
    // The detailed analysis's own down and up arrows: the vertical arrows
    // in word mode, the focus never in the detections list.
    void DeplacementSuivant(bool commande, bool option) override { FlecheBas(commande, option, true, false); }
    void DeplacementPrecedent(bool commande, bool option) override { FlecheHaut(commande, option, true, false); }
    // A command of the detailed-analysis window, as from the keyboard.
    void ExecuteCommande(std::uint32_t commande) override { ExecuteCommande(commande, false, 0); }
    // Its dictionaries item: the dictionaries command with the item's code
    // (a code outside 0-255 opens nothing).
    void CommandeDictionnaires(int code) override;
    // Its guides item with a code: the guides at that code's article.
    void OuvreGuidesArticle(int article) override;
    // The command words of the tools (2048, 4096, 8192, 16384, 524288,
    // 1048576, 2097152, 4194304); false for another word.
    bool ExecuteCommandeOutil(std::uint32_t commande, bool depuisMenu);

    // ---- The detailed analysis, the guide article and the personal
    // dictionary (CtrlCorrecteurAnalyseDetaillee.cpp)

    void AfficheAnalyseDetaillee(bool imprimer);
    void AfficheStatsPhrase(bool imprimer);
    void EcrisTabulations(oSTstream* flux, bool premiere);
    void FermeAnalyseDetaillee() override;
    UniChaine DonneTitreArticle() const;
    void OuvreArticleGuide();
    // A link of the details panel: true when it names a rule's article.
    bool SuisLienRegle(const UniChaine& lien);
    void OuvreDictionnairesSurBulle();
    void AjouteAuDicoPerso(bool depuisMenu);
    // The rows of the word at the token in the detailed analysis.
    std::int32_t DonneNbRangeesMot(const Affichage* affichage, std::int16_t jeton) const;

    // ---- Services to the window (CtrlCorrecteurServices.cpp)

    // The commands a menu of that kind shows; `actives` those enabled.
    std::uint32_t DonneCommandesMenu(std::uint8_t sorte, std::uint32_t* actives) const;
    // The next row of the prism tree after `ligne`'s prism; false past the
    // end.
    bool PrismeSuivantArbre(sLignePrisme* ligne);
    const char* DonneNomPrisme(std::uint16_t prisme) const;
    UniChaine DonneDescriptionPrisme(std::uint16_t prisme) const;
    std::uint16_t DonnePrismeParIdentifiant(std::uint16_t identifiant) const;
    std::uint32_t DonneOccurrencesPrisme(std::uint16_t prisme) const;
    std::uint16_t DonnePrismeTitre(std::uint16_t prisme) const { return DonnePrismeAffiche(prisme); }
    const std::vector<sPrismeFavori>& DonneFavoris() const { return mesFavoris; }
    static std::uint32_t DonneIdentifiantFavori(const sPrismeFavori* favori);
    void ChangeReglage(std::uint16_t numero, long valeur);
    bool EstMotChoisi(const sNoMotCateg* mot) const;
    void MetsTexteRecherche(const UniChaine& texte);
    void ActualiseTousSoulignements();
    // One row of a statistics panel.
    struct sLigneStats {
        std::uint32_t occurrences = 0;
        UniChaine texte;
        std::uint16_t prisme = 0;
    };
    struct sLignesStats {
        std::vector<sLigneStats> lignes;
        std::uint32_t total = 0;
        std::int32_t nombre = 0;
    };
    void AjouteLigneStats(std::uint32_t occurrences, sLignesStats& lignes, bool compter, std::uint16_t prisme,
                          const char* singulier, const char* pluriel) const;
    // The rows of the tenses panel and of the categories panel (the last
    // seven counted only with `tout`).
    void DonneLignesTemps(sLignesStats& lignes) const;
    void DonneLignesCategories(sLignesStats& lignes, bool tout) const;
    static void DonnePlusLongueSuite(const std::vector<std::int32_t>& table, std::int32_t* debut, std::int32_t* fin,
                                     std::int32_t* longueur, std::int32_t* nombre);
    // Reads the next block of host text (direction `sens`) into cells, with
    // their marks paired into `delimiteurs` (in `tas`, both needed): a block
    // record in monTasBlocs, put first in `blocs` for -1, else last. False,
    // nothing kept, when no cell is read. An agent that reads no block
    // gives the whole text again, whatever the direction: `*texteEntier`
    // (when given) then tells so, and no other block is to be read.
    bool LisBloc(IAgentTexteur* agent, Liste* blocs, sBloc** bloc, std::int16_t sens, bool drapeau, Liste* delimiteurs,
                 Tas* tas, bool* texteEntier = nullptr);
    void DoubleClicDetection(std::int32_t debut, std::int32_t fin);

    // ---- The window's names of the services above (thin members)

    using InfoPrismeArbre = sLignePrisme;
    bool DonnePrismeSuivant(InfoPrismeArbre* info) { return PrismeSuivantArbre(info); }
    const std::vector<sPrismeFavori>& DonnePrismesFavoris() const { return DonneFavoris(); }
    int IndexPrismeFavori(std::uint16_t idUnique) const { return DonneIndexFavori(idUnique); }
    // The commands a menu of that kind shows and those enabled; the guide
    // article's title of the current detection.
    std::uint32_t DonneCommandesActives(std::uint8_t sorte, std::uint32_t* actives) const
    {
        return DonneCommandesMenu(sorte, actives);
    }
    UniChaine DonneTitreArticleGuide() const { return DonneTitreArticle(); }
    // The window's keys (Tab, "+" or "=", "-" or "_", the vertical arrows).
    bool ToucheTab(bool commande, bool option, bool majuscule)
    {
        return ToucheTabulation(option, '\t', ModificateursTouche(commande, option, majuscule));
    }
    bool TouchePlus(bool commande, bool option, bool majuscule)
    {
        return TouchesTooltip(commande, option, '+', ModificateursTouche(commande, option, majuscule));
    }
    bool ToucheMoins() { return ReduisOuCacheTooltip(); }
    bool ToucheHaut(bool commande, bool option, bool focusDansListe)
    {
        return FlecheHaut(commande, option, false, focusDansListe);
    }
    bool ToucheBas(bool commande, bool option, bool focusDansListe)
    {
        return FlecheBas(commande, option, false, focusDansListe);
    }
    // The groups of the current detection (number and name), in menu order,
    // and whether one of them is that group.
    std::vector<std::pair<std::uint16_t, std::string>> DonneGroupesDetection();
    bool AccepteGroupe(std::uint16_t groupe);
    // The prism settings changed: the filter is applied again.
    void ReglagesPrismeOntChange() { PrismeReglagesChanges(false, true); }
    // Shift 1, Option 4, Command 8, as the keys' callers pack them.
    static std::uint32_t ModificateursTouche(bool commande, bool option, bool majuscule)
    {
        return (majuscule ? 1u : 0u) | (option ? 4u : 0u) | (commande ? 8u : 0u);
    }
    bool AjoutePrismeFavori(std::uint16_t idUnique, int index) { return AjouteFavori(idUnique, index); }
    bool DeplacePrismeFavori(int source, int destination) { return DeplaceFavori(source, destination); }
    bool EnlevePrismeFavori(std::uint16_t idUnique) { return SupprimeFavori(idUnique); }
    void EnregistrePrismesFavoris() { EnregistreFavoris(); }
    // A click on a prism row: Option or Shift deselect first (Command is
    // not used).
    void ClicSurPrisme(std::uint16_t prisme, bool /*commande*/, bool option, bool majuscule, bool favori)
    {
        ChoisisPrismeDeFenetre(prisme, favori, option, majuscule);
    }
    // A prism row chosen by the keyboard, or a details panel shown.
    void MontrePrisme(std::uint16_t prisme, bool favori) { PanneauPrismeMontre(prisme, favori); }
    UniChaine DonneAidePrisme(std::uint16_t prisme) const { return DonneDescriptionPrisme(prisme); }
    // The occurrences of a prism in the text (-1 while they are counted).
    std::int32_t DonneNbOccurrencesPrisme(std::uint16_t prisme) const
    {
        return static_cast<std::int32_t>(DonneOccurrencesPrisme(prisme));
    }
    // A link clicked in a details panel: true for a rule's link.
    bool TraiteLienCliquay(const UniChaine& lien) { return SuisLienRegle(lien); }
    void ChoisisJeuDeReglages(std::uint8_t jeu) { ChoisisJeu(jeu); }
    void MetsChaineRecherche(const UniChaine& texte) { MetsTexteRecherche(texte); }
    const UniChaine& DonneChaineRecherche() const { return monTexteRecherche; }
    void SelectionneDetections(const std::vector<Souligne*>& soulignes) { SelectionListeChangee(soulignes); }
    void DonneMenuTitreListe(std::vector<sTitreListe>& items, const std::vector<Souligne*>& selection)
    {
        RemplisTitresListe(items, selection);
    }
    void DonneTitreListePrisme(UniChaine& titre) const { DonneTitreListe(titre); }
    void SelectionnePlage(std::int32_t debut, std::int32_t fin) { SelectionPlageChangee(debut, fin); }
    void DoubleClicPlage(std::int32_t debut, std::int32_t fin) { DoubleClicDetection(debut, fin); }
    // The double click on a row of the list of corrections: true when the
    // window is to show its menu of choices.
    bool DoubleClicDetection()
    {
        bool menu = false;
        DoubleClicListe(&menu);
        return menu;
    }
    // Selects the record's detection and makes the proposal its chosen one;
    // not from the keyboard, the correction is also applied.
    bool ChoisisCorrection(Souligne* souligne, std::int16_t choix, bool clavier);
    void BasculeDetectionMultiple(Souligne* souligne) { CliqueSurNbCas(souligne); }
    std::vector<Souligne*> DonneDetectionsMultiples()
    {
        std::vector<Souligne*> v;
        CollecteCasCourants(v);
        return v;
    }

    // ---- Fields, in the order of the record

    ListeD* mesAffichages = nullptr;
    IterListe* monCurseurAffichage = nullptr;
    bool jAiUneDetectionCourante = false;
    bool maDetectionEstDePhrase = false;
    bool jAiAgiSurDetection = false;
    std::int32_t monIndexAffichage = 0;
    std::int32_t monNbAffichages = 0;
    std::int16_t monJetonCourant = -1;
    Affichage* monAffichageSurligneDebut = nullptr;
    Affichage* monAffichageSurligneFin = nullptr;
    std::uint32_t mesCommandesActives = 0;
    std::uint32_t mesCommandesForcees = 0;
    std::uint16_t monArticleGuide = 0;
    std::int16_t monNbTabulations1 = 0;
    std::int16_t monNbTabulations2 = 0;
    bool jAfficheAnalyseDetaillee = false;
    bool monAnalyseDetailleeEstVide = true;
    bool jeDoisCalculerTabulations = true;
    bool jePeuxRafraichirFenetre = true;
    bool jeRelisLeTexte = false;
    bool monFiltreEstActif = false;
    bool jAiActiveLeTexte = false;
    std::uint16_t monCodePrisme = 0;
    std::int32_t maSelectionDebut = 0;
    std::int32_t maSelectionFin = 0;
    bool jeModifieLaFenetre = false;
    bool jeTraiteUnLot = false;
    bool jAnnuleLeLot = false;
    std::map<std::uint16_t, std::uint16_t> maTableIdentifiants;
    std::vector<sPrismeFavori> mesFavoris;
    std::set<std::uint8_t> mesLanguesChoisies;
    std::uint8_t monOrigineChoisie = 0;
    struct OrdreMots {
        bool operator()(const sNoMotCateg& a, const sNoMotCateg& b) const
        {
            if (a.noMot != b.noMot) return a.noMot < b.noMot;
            if (a.noSecond != b.noSecond) return a.noSecond < b.noSecond;
            return a.categ < b.categ;
        }
    };
    std::set<sNoMotCateg, OrdreMots> mesMotsChoisis;
    std::vector<Souligne*> maSelectionMultiple;
    std::map<sDetectionMultiple, std::set<Souligne*>> mesCasIdentiques;
    sDetectionMultiple monChoixCasIdentiques;
    bool jeMontreTousLesCas = false;
    UniChaine monTexteRecherche;
    Tas* monTasRecherche = nullptr;
    // The forms searched for (Mac Roman C strings in monTasRecherche).
    Liste* mesFormesRecherche = nullptr;
    IAgentTexteur* monTexteur = nullptr;
    bool jAiUnDocument = false;
    bool monTexteEstModifiable = false;
    bool jeDoisRelireAuRetour = false;
    std::int16_t maSorteTexteur = 0;
    IFenCorrecteur* maFenetre = nullptr;
    FenAnaDet* maFenAnaDet = nullptr;
    // The title of the last printed analysis (its sentence, then its rank
    // when there are several), in Mac Roman.
    std::string monTitreImpression;
    InterfaceAnalex* monInterfaceAnalex = nullptr;
    Tas* monTasBlocs = nullptr;
    bool jeRelisUnBloc = false;
    Tooltip* monTooltip = nullptr;
    std::uint16_t maSorteTooltip = 0;
    bdx::TableHache<unsigned char, UniChaine> mesNomsLangues{113, 0.8f};
    FilStatsRepetitions* monFilStats = nullptr;
    ReceveurStatsRepetitions* monReceveurStats = nullptr;
    IterListe* monCurseurAffiche = nullptr;
    std::int32_t monNbPhrasesAffichees = 0;
    bool jeSelectionneLeTexte = false;
    bool jAiUneEditionEnCours = false;
    std::int32_t monEditionDebut = 0;
    std::int32_t monEditionFin = 0;
    std::uint32_t monEditionHeure = 0;
    std::string monEditionTexte;
    bool jeSuisSuspendu = false;

private:
    // Shows the cell's new result: appended the first time, updated after.
    void AfficheResultat(CellulePhrase* cellule, bool bloquant);
    void AjouteAffichage(Affichage* affichage, bool bloquant);
    void MetsAJourAffichage(Affichage* affichage, bool bloquant);
    // The first underline to visit of the sentence becomes the current
    // detection when nothing is current yet.
    void ChoisisPremiereDetection(Affichage* affichage, std::int32_t index);
    // The records of the sentence's underlines, in text order.
    static std::vector<Souligne*> SoulignesDe(const Affichage* affichage);
    // Tells the pool how far the analysis runs ahead of the display.
    void AjusteRetard();
    // The last shown sentence, null for none.
    Affichage* DernierAffichage() const;
    // The current sentence's cursor on the index-th shown sentence.
    void PlaceCurseurAffichage(std::int32_t index);
    // The underline the position stands on: the sentence's mark or the
    // word's.
    static Souligne* SouligneDe(const Affichage* affichage, std::int16_t jeton, bool dePhrase);
    // The sentence's cell ends in the host at this offset.
    static std::int32_t FinCellule(const Affichage* affichage);
    // The mask of the position and the selection (CalculeCommandes).
    std::uint32_t CalculeMasque(std::uint32_t& forcees);
    // The step of the word moves: token t of the sentence i of the list.
    bool VaAuJeton(std::int32_t index, std::int16_t jeton);
    // An alert of a failure of the analysis, then the recovery; exceptions
    // swallowed (31 shown instead of another).
    void SignaleEtRecupere(int message, std::int32_t code, bool avecCode);
    // A failure reported by a worker waits for the next display run, on the
    // main thread.
    void NoteEchec(int message, std::int32_t code, bool avecCode);
    // Shows the failure that waits, if any, and recovers; true when one did.
    bool TraiteEchecEnAttente();
    struct Echec {
        bool enAttente = false;
        int message = 0;
        std::int32_t code = 0;
        bool avecCode = false;
    };
    std::mutex monVerrouEchec;
    Echec monEchec;
    std::thread::id monFilPrincipal = std::this_thread::get_id();
    // The agent's answer, read by the workers.
    std::atomic<bool> monHoteAccepteCorrection{false};

    // The cell the display cursor stands on, null past the last.
    CellulePhrase* maPhraseAAfficher = nullptr;
    UniChaine monNomApplication;
    Horloge monHorloge;
    Retrait monRetrait;
    // Lives exactly as long as this corrector: code that runs a modal loop
    // (an alert) holds a weak reference to know whether the withdrawal
    // deleted the corrector meanwhile.
    std::shared_ptr<const bool> monTemoinVie = std::make_shared<const bool>(true);
    std::int32_t monNbFinsAnalyse = 0;
    bool jeFerme = false;
    AvantPhraseStats monAvantPhraseStats;
    // A running repetition thread was stopped for a change of a shown
    // sentence: the next difference of statistics starts it again.
    bool jeDoisRelancerStats = false;
};

// The scope guard of every window call: jeModifieLaFenetre set for the
// call, its previous value restored on every exit.
class GardeFenetre {
public:
    explicit GardeFenetre(CtrlCorrecteur& ctrl) : monCtrl(ctrl), maValeur(ctrl.jeModifieLaFenetre)
    {
        ctrl.jeModifieLaFenetre = true;
    }
    ~GardeFenetre() { monCtrl.jeModifieLaFenetre = maValeur; }
    GardeFenetre(const GardeFenetre&) = delete;
    GardeFenetre& operator=(const GardeFenetre&) = delete;

private:
    CtrlCorrecteur& monCtrl;
    bool maValeur;
};
