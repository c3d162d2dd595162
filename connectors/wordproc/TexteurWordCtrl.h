#pragma once
// The host text agent of one document of the word processor's later
// generations (kind 36), reached through its object model only. It checks
// the document and the view before a correction (with the alerts the user
// sees), prepares the word under the selection for the dictionaries and
// guides, and saves the view and window settings it changes so as to put
// them back when a correction is recorded and when it goes.
//
// The map of the document's stories, the reading into the local copy and
// the writing of corrections are not built yet: the corrector mode reads
// nothing and refuses every correction (PeutCorriger and
// CorrigeDansTexteur answer false), so nothing is ever written into the
// document; the tools mode reads the host's selection.
//
// Every read of the host gives its default on an error (a count of 0, an
// empty name, view type 1, no locked subdocument) and the checks decide on
// those values; writes and commands ignore errors.

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "base/text/UniChaine.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/wordproc/ApplicationWord.h"
#include "connectors/wordproc/LienWord.h"
#include "connectors/wordproc/ObjetWord.h"
#include "connectors/wordproc/TexteurWordCommun.h"

class TexteurWordCtrl : public AgentTexteur, private TexteurWordCommun {
public:
    static constexpr std::uint8_t kCodeTexteur = 36;
    static constexpr std::int32_t kTailleBloc = 16350;
    // The error code the alert of an unreachable interface shows.
    static constexpr int kCodeInterfaceAbsente = 900;

    // A run of text masked from correction.
    struct PlageMasquee {
        std::int32_t longueur = 0;
        std::int32_t debut = 0;
    };
    // A document prepared during the agent's life: its name and whether its
    // view showed the field or the mark flags then.
    struct DocumentVu {
        std::string nom;
        bool vueMarquee = false;
    };

    // `dossierPreferences`: where the application's defaults domain is read
    // (empty: the user's folder).
    explicit TexteurWordCtrl(const std::string& dossierPreferences = std::string());
    // Puts the documents' view flags and the window state back, errors
    // swallowed (the host may be gone). It throws nothing, as the shared
    // part's destructor promises.
    ~TexteurWordCtrl() noexcept override;

    // ---- Overrides, in the order of the base's table
    bool TexteurExiste() override;
    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    void EnregistreCorrection() override { RestaureEtatVue(); }
    void ReprendsPourCorrecteur() override { monModeCorrecteur = true; }
    void ReprendsPourOutils() override;
    void SynchronisePositions() override;
    // Character 30 (the host's non-breaking hyphen) and U+2011 exchanged.
    void FiltreTexte(UniChaine& texte) override;
    void ApresLectureTexte(UniChaine& texte) override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override
    {
        DonneTexteSelectionnay(debut, fin, texte);
    }
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    std::string DonneRetourDeCharriot() const override { return "\r"; }
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override { return !ActiveDocumentParNom(); }
    void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    void DonneMessageCorrectionImpossible(bool cas, int& groupe, int& message) const override;
    void Suspends() override;
    void RetourneAuTexteur() override { monLien.MetsAuPremierPlan(); }
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    void RemplaceMot(const UniChaine& texte) override;
    std::int32_t TailleBlocDeTexte() override { return kTailleBloc; }

    // ---- Called by the request server
    // The name of the active document of the process at `psn`; empty on
    // any error.
    static void DonneNomDocumentActif(const ProcessSerialNumber& psn, UniChaine& nom);
    // Addresses the process by its serial number and keeps the name; the
    // agent's name is the name's first bytes (at most 255, no more than the
    // name's UTF-16 length, never a cut character). Throws the address's
    // error.
    void AttacheConnexion(const ProcessSerialNumber& psn, const UniChaine& nom);
    // The notebook layout cannot be corrected: silently, or after the user
    // agreed, the normal view is set; false when the user refused.
    bool VerifieAffichageBlocNotes(bool silencieux);
    // The checks before a request (the corrector's when `pourCorrecteur`),
    // with their alerts; false: the request runs without this agent.
    bool VerifiePourCorrection(bool pourCorrecteur);

    // ---- The request server's entry for the host versions [300, 400)
    static bool EstVersionCtrl(long version) { return version >= 300 && version < 400; }
    // The agent's name for a document name: its first UTF-8 bytes, at most
    // 255 and no more than its UTF-16 length, a cut character left out.
    static std::string NomAgent(const UniChaine& nom);
    // The key of the agent lookup: the active document's name as the
    // agent holds it (empty when the host gives none; the checks decide).
    static bool CleRequete(const ContexteRequete& contexte, std::string& cle);
    // A new agent attached to the request's process and active document.
    static AgentTexteur* Fabrique(const ContexteRequete& contexte);
    // Before the command: for the corrector the notebook question (a
    // refusal drops the request: no command, a new agent deleted), then
    // the checks (false: the command runs without the agent).
    static bool AvantCommande(AgentTexteur*& agent, const ContexteRequete& contexte);

    // ---- Host readings
    // 2011, 2008, 2004 from the leading number of the version text (14,
    // 12, 11); 0 for any other.
    std::uint16_t DonneVersionWord() const;
    static std::uint16_t VersionDepuisTexte(const std::u16string& texte);
    // Activates the document by its name (then by looking at every
    // document's name); false when none could be activated.
    bool ActiveDocumentParNom();
    // The view type of the active window's view, 1 to 8 (1 on an error).
    std::uint32_t DonneTypeVue() const;
    bool ASousDocumentsVerrouilles() const;
    // What the settings' "contournement" dictionary says of the revisions
    // of the 2008 generation.
    static bool LisTraiteRevisions(const std::string& dossierPreferences);

    // ---- View and window state
    void SauveEtatVue();
    void RestaureEtatVue();
    void EnregistreDocument();
    void SauveEtatsFenetres();
    void PrepareVuePourCorrection();
    void RestaureEtats();
    // Makes the selection visible for a story type; nothing more for now.
    void MontreSelection(std::uint32_t typeHistoire);

    // The header and footer index sent for story types 6 to 11 (0 for
    // the others); the story enumeration a view shows for a story type.
    static std::uint32_t CodeEnTetePied(std::uint32_t typeHistoire);
    static std::uint32_t CodeHistoireVue(std::uint32_t typeHistoire);

    const std::list<DocumentVu>& DonneDocumentsVus() const { return mesDocumentsVus; }
    bool TraiteRevisions() const { return monTraiteRevisions; }
    std::int32_t DonneEtatFenetreSauve() const { return monEtatFenetreSauve; }
    bool EstEnModeCorrecteur() const { return monModeCorrecteur; }

    // ---- Own members, in order
    std::uint32_t monTypeHistoire = 0;
    std::uint32_t monNoSection = 0;
    bool monModeCorrecteur = true;
    bool monDocumentFormulaire = false;
    struct TexteCadre {
        std::int32_t debut = 0;
        UniChaine texte;
    };
    std::map<std::u16string, TexteCadre> mesTextesCadres;
    UniChaine monNomCadre;
    bool monVue3421 = false;
    bool monVue3423 = false;
    bool monDoc1414 = false;
    bool monVue3490 = false;
    std::uint32_t monHistoireVue = 1;
    std::uint32_t monTypeVue = 1;
    std::list<PlageMasquee> mesMasquesPrincipal, mesMasquesNotes, mesMasquesNotesFin;
    LienWord monLien;
    std::uint16_t maVersionWord = 0;
    ApplicationWord maRefApplication;
    ObjetWord maRefDocument;
    ObjetWord maRefSelection;
    bool monEtatVueSauve = false;
    std::int32_t maDernierePlageWord[2] = {0, 0};
    std::int32_t maDernierePlageSegment[2] = {0, 0};

private:
    // ---- The shared part's operations (the map is not built yet: empty
    // readings, no range)
    bool ContientChamps(const ObjetWord& champ, const PlageWord& plage) override;
    void DonnePlageZone(const ZoneWord* zone, int32_t debut, int32_t fin, PlageWord& plage, bool copie) override;
    void DonnePlageEntiereZone(const ZoneWord* zone, PlageWord& plage) override;
    int32_t DonneLongueurZoneHote(int32_t type, const ZoneWord* zone) override;
    void DonneBornesChamp(const ObjetWord& champ, const PlageWord& plage, int32_t debut, int genre, int32_t typeChamp,
                          int32_t& debutCode, int32_t& finCode, int32_t& debutResultat, int32_t& finResultat) override;
    void DonneBornesChampImbrique(const ObjetWord& champ, const PlageWord& plage, int32_t debut, int genre,
                                  int32_t& debutCode, int32_t& finCode, int32_t& debutResultat,
                                  int32_t& finResultat) override;
    int32_t LisTexteZone(ZoneWord* zone, int32_t debut, int32_t fin, UniChaine& texte) override;
    void FiltreTextePlage(const ZoneWord* zone, const PlageWord& plage, UniChaine& texte) override;
    void PrepareVue() override { PrepareVuePourCorrection(); }
    void RemplaceMot(const char* texte) override;
    bool SelectionneDansZone(ZoneWord* zone, int32_t debut, int32_t fin, const UniChaine& texteAttendu) override;
    int32_t AjouteSegmentFin(ZoneWord* zone, int32_t longueurHote, const UniChaine& texte) override;

    // The view of the active window of `conteneur` (the application, or a
    // document).
    void DonneVue(const OperationsWord& conteneur, ObjetWord& vue) const;
    bool VueMarquee(const ObjetWord& vue) const;

    // ---- What the shared part holds for this agent
    bool monTraiteRevisions = false;
    bool monAResynchroniser = true;
    std::int32_t maLongueurTotale = 0;
    std::list<DocumentVu> mesDocumentsVus;
    // The active window's state when the agent was prepared: 1 or 2, 0 for
    // another value, -1 when the host did not answer.
    std::int32_t monEtatFenetreSauve = 0;
    bool monEtatFenetreLu = false;
    bool monDoc1410 = false;
};
