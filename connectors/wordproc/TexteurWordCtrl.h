#pragma once
// The host text agent of one document of the word processor's later
// generations (kind 36), reached through its object model only. It checks
// the document and the view before a correction (with the alerts the user
// sees), prepares the word under the selection for the dictionaries and
// guides, and saves the view and window settings it changes so as to put
// them back when a correction is recorded and when it goes.
//
// In corrector mode the local copy is made of the story that holds the
// host's selection through a map: an ordered list of segments (main text
// cut at its sections and at the text frames anchored in it, the frames'
// texts at their anchors; or the footnotes, with the gaps between them as
// masked fillers), each saying where it stands in the host and how many
// characters it takes in the copy. Reading makes every host position one
// character of the copy (fields and hidden runs as character 7, table
// cell ends as character 17); writing turns a copy range back into a host
// range, selects it, writes and moves the later segments by the change.
// A range that crosses two segments is neither read as one nor written.
// The tools mode reads the host's selection.
//
// Every read of the host gives its default on an error (a count of 0, an
// empty name, view type 1, no locked subdocument) and the checks decide on
// those values; writes and commands ignore errors.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "base/text/UniChaine.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/TablePreparateurs.h"
#include "connectors/wordproc/ApplicationWord.h"
#include "connectors/wordproc/LienWord.h"
#include "connectors/wordproc/ObjetWord.h"
#include "connectors/wordproc/SectionCarte.h"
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
    std::int32_t DonnePosFinBoite(std::int32_t pos) override;
    bool IntervalleEstValide(std::int32_t debut, std::int32_t fin, std::int32_t debutLu, std::int32_t finLu) override;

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
    // Scrolls the host to its selection (not in headers and footers): a
    // selection shorter than 255 characters is found again from its
    // start so that the host shows it.
    void MontreSelection(std::uint32_t typeHistoire);

    // ---- The map
    // The segments in copy order (the shared part's zone list).
    const ListeZonesWord& DonneCarte() const { return monPoolSegments; }
    const std::vector<SectionCarte>& DonneSections() const { return mesSections; }
    // The copy's length: the segments' lengths, one more per placed note
    // when the main story is corrected.
    std::int32_t DonneLongueurCarte() const;
    void ConstruisCarte();
    // The host selection's bounds to copy positions (the agent's
    // selection).
    void ConvertisSelectionWord(std::int32_t debutWord, std::int32_t finWord);
    void DonnePlageSegment(const SegmentCarte* segment, PlageWord& plage);
    // The host range of [debut, fin), positions relative to the segment's
    // start in the copy; `sorte` 2 for a reading, 1 for a selection.
    void DonnePlageWord(SegmentCarte* segment, std::int32_t debut, std::int32_t fin, PlageWord& plage, int sorte,
                        bool revisions);
    // The frame text range of the shape a frame segment names.
    void DonnePlageCadre(const SegmentCarte* segment, PlageWord& plage, int genre);
    // The last position of a story (0 for an unknown type).
    std::int32_t DonneFinHistoire(std::int32_t type);
    // A main-text range [debut, fin) that does not start inside a field
    // (for a reading): answers the positions skipped; an empty range when
    // fin < debut or the host refuses.
    std::int32_t CreePlagePrincipale(std::int32_t debut, std::int32_t fin, PlageWord& plage, int sorte);
    void RetourneAHistoire(std::uint32_t type, std::uint32_t section, const UniChaine& nomCadre);
    // The segment holding the copy range [a, b) and its copy start `s`;
    // null when none or when the range runs on into the next one.
    SegmentCarte* SegmentDe(std::int32_t a, std::int32_t b, std::int32_t& s, bool finDeParagraphe = false);

    // ---- Reading
    UniChaine LisTexteDansSegment(SegmentCarte* segment, std::int32_t debut, std::int32_t fin);
    std::int32_t LisTexteSegment(SegmentCarte* segment, std::int32_t debut, std::int32_t fin, bool revisions,
                                 bool ajuste, UniChaine& texte);
    std::int32_t PrepareTexteLu(SegmentCarte* segment, PlageWord& plage, UniChaine& texte, bool complet);
    bool ChampContientChamps(const ObjetWord& champ, const PlageWord& plage);
    // A field's extent [debut, fin) and lengths (see MesureChamp in the
    // source); false when the host did not answer.
    struct MesureChampWord {
        std::int32_t debut = -1, fin = -1;
        std::int32_t longueurCode = 0, longueurResultat = 0;
        std::int32_t typeChamp = -1, sorte = 0;
    };
    bool MesureChamp(const ObjetWord& champ, bool principal, MesureChampWord& m);
    bool MesureChampImbrique(const ObjetWord& champ, bool principal, MesureChampWord& m, int profondeur = 0);
    static void BornesDeMesure(bool mesure, const MesureChampWord& m, std::int32_t& debutCode, std::int32_t& finCode,
                               std::int32_t& debutResultat, std::int32_t& finResultat);
    // The runs of hidden text of the main story and of its frames, or of
    // the notes (moves the host's selection).
    void ChercheMasques();
    const std::list<PlageMasquee>* DonneMasques(const SegmentCarte* segment) const;
    // The segments of `type` around objects standing in the main text
    // (frames at their anchors, form fields, in anchor order), section by
    // section, appended to `carte`; masked in a protected section when
    // `masqueProtegees`. Never a segment of negative length.
    static void EntoureObjets(ListeZonesWord& carte, const std::vector<SectionCarte>& sections,
                              const std::vector<ZoneWord>& objets, int32_t type, bool masqueProtegees);
    // The runs' characters that fall in the text read for the host range
    // [a, b) become characters 7; the text keeps its length.
    static void MasqueTexte(std::u16string& t, int32_t a, int32_t b, const std::list<PlageMasquee>& runs);

    // ---- Writing
    bool SelectionneDansSegment(SegmentCarte* segment, std::int32_t debut, std::int32_t fin, bool montre, bool replie,
                                const UniChaine& ancien, bool revisions);
    // Selects a range made through the revision entries; false when the
    // host's selection is not that range.
    bool SelectionneAvecRevisions(const PlageWord& plage);
    // Selects a segment's range bound by bound (when the host widened it
    // selected whole); false when it still does not stand as asked.
    bool SelectionneParMorceaux(SegmentCarte* segment, std::int32_t debut, std::int32_t fin);
    void EcritChampFormulaire(const SegmentCarte* segment, std::int32_t debut, std::int32_t fin,
                              const UniChaine& texte);
    std::int32_t NoteEcartRevisions(SegmentCarte* segment, std::int32_t longueurVoulue, const UniChaine& texte);
    // The copy of [debut, fin) as the agent holds it.
    UniChaine CopieDe(std::int32_t debut, std::int32_t fin) const;

    // The header and footer index sent for story types 6 to 11 (0 for
    // the others); the story enumeration a view shows for a story type.
    static std::uint32_t CodeEnTetePied(std::uint32_t typeHistoire);
    static std::uint32_t CodeHistoireVue(std::uint32_t typeHistoire);

    const std::list<DocumentVu>& DonneDocumentsVus() const { return mesDocumentsVus; }
    bool TraiteRevisions() const { return monTraiteRevisions; }
    // The revision entries of a segment (the shared part's lists).
    const ListeSegments* DonneRevisions(const SegmentCarte* segment) const { return DonneSegments(segment); }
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
    // The segment pool (the shared part's zone list points to it) and the
    // section list; both are rebuilt from nothing with the map.
    ListeZonesWord monPoolSegments;
    std::vector<SectionCarte> mesSections;
    // The hidden runs of each frame, by shape name.
    std::map<std::string, std::list<PlageMasquee>> mesMasquesCadres;

private:
    // ---- The shared part's operations, over the map's segments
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
