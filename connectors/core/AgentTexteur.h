#pragma once
// The host text agent of one host document, over the text-host protocol:
// its copy of the host text, cut into the corrector's sentence cells; the
// host's kind, name and flags; corrections written back with the later
// cells following a change of length; the selection and the focus in the
// host. The application owns the agents; a corrector attached to one is
// forgotten, both links cut, when either goes.

#include <cstdint>
#include <string>

#include "app/corrector/IAgentTexteur.h"

class TexoProtoTexteur;

class AgentTexteur : public IAgentTexteur {
public:
    // `sorte`: the host kind code (26 the application's own documents).
    explicit AgentTexteur(std::uint8_t sorte);
    // Cuts its own link to the corrector, then tells it that it goes.
    ~AgentTexteur() noexcept(false) override;
    AgentTexteur(const AgentTexteur&) = delete;
    AgentTexteur& operator=(const AgentTexteur&) = delete;

    void AjouteModule(int sorte) override;
    void EnleveModule(int sorte) override;
    std::uint32_t DonneUtilisateurs() const override { return mesUtilisateurs; }
    void AttacheCorrecteur(CtrlCorrecteur* ctrl) override;
    void OublieCorrecteur(CtrlCorrecteur* ctrl) final;
    CtrlCorrecteur* DonneCorrecteur() const override { return monCorrecteur; }
    bool InitPourCorrecteur() override;
    bool DecoupeTexteEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas) override;
    bool VerifieTexteInchange(std::int32_t debut, std::int32_t fin, std::int32_t finCellule) override;
    std::string DonneTexteJetons(const CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier) override;
    bool RemplaceJetons(CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier, const char* texte,
                        std::int32_t longueur) override;
    bool SelectionneDansCopie(std::int32_t debut, std::int32_t fin, std::int32_t finCellule) override;
    // ---- Writing corrections into the host
    bool RemplaceTexteHote(CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier, std::int32_t debut,
                           std::int32_t fin, const char* texte, std::int32_t longueur, std::int32_t finMot,
                           std::int32_t blancsAvant) override;
    // Ends the recording of a series of corrections.
    void TermineEdition() override;
    std::int16_t DonneSorteTexteur() const override { return 2; }
    bool AccepteCorrectionDetection() const override { return false; }
    bool EstVerificationCourriel() const override { return estVerificationCourriel; }
    std::uint8_t DonneEtatCourriel() const override { return monEtatCourriel; }
    std::string DonneNomDocument() const override { return monNomDocument; }
    bool EstEnLectureSeule() const override { return estEnLectureSeule; }
    void MetsFinZoneAnalysee(std::int32_t fin) override { maFinZone = fin; }
    void DonneMessageCorrectionImpossible(bool plusieurs, int& message, int& detail) const override;
    void RendsLaMainAuTexteur(int sorte) override;
    void RetourneAuTexteur() override;
    void EnregistreCorrection(bool enregistre) override { jEnregistreLaCorrection = enregistre; }
    void Suspends() override { jeSuisSuspendu = true; }
    bool Reprends(int sorte) override;

    // ---- Reading the host text again and typed edits

    bool TexteModifieDepuisSynchro() override;
    // The whole host text is one block: the corrector reads the whole
    // document.
    bool DecoupeBlocEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas) override
    {
        return DecoupeTexteEnPhrases(ctrl, cellules, delimiteurs, tas);
    }
    bool PermetsRetourDeCharriot() const override { return !estSansRetours; }
    std::string DonneRetourDeCharriot() const override { return "\n"; }
    std::u16string DonneTexteCopie(std::int32_t debut, std::int32_t fin) const override;
    bool RemplacePlage(std::int32_t debut, std::int32_t fin, const char* texte, std::int32_t longueur) override;
    // The host takes no line break in what it is given.
    bool estSansRetours = false;

    // ---- What the application object asks of an agent for a request

    // Keeps the request's tool kind and values.
    virtual void PrepareRequete(int sorte, int a, int b, int c);
    // Prepares the host for a tool other than the corrector: the selected
    // word is read. Throws when the host cannot serve.
    void InitPourOutils() override;
    // The corrector checks the whole document rather than the selection.
    virtual void MetsModeDocumentEntier(bool entier) { jeCorrigeToutLeDocument = entier; }
    // The word the host had selected (read by InitPourOutils).
    virtual std::string DonneMotSelectionne() const { return monMotSelectionne; }
    // The host document's numeric identifier, 0 when it has none.
    virtual long DonneIdentifiantNumerique() const { return monIdentifiantNumerique; }
    // The name of the host's connection (browser and mail-client hosts).
    virtual std::string DonneNomTexteur() const { return monNomConnexion; }
    // The identifier of the mail message, empty when none.
    virtual std::string DonneIdTexteur() const { return monIdCourriel; }
    // Closes the attached corrector when its window is visible.
    void FermeCorrecteurVisible();

    // The host document lives in this process.
    virtual bool EstDansApplication() const { return false; }
    // The host object, null when it cannot be reached.
    virtual TexoProtoTexteur* DonneHote() = 0;
    // A read or a write of the host failed.
    virtual void EchecHote() {}

    // The host offsets of tokens premier to dernier of a cell.
    static void DonnePlageJetons(const CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier,
                                 std::int32_t& debut, std::int32_t& fin);
    // The copy of the host text last read.
    const std::u16string& DonneCopie() const { return maCopie; }

    // ---- Fields

    std::uint8_t maSorte;
    std::uint32_t mesUtilisateurs = 0;
    CtrlCorrecteur* monCorrecteur = nullptr;
    bool estVerificationCourriel = false;
    std::uint8_t monEtatCourriel = 0;
    bool estIdentifiantCourriel = false;
    std::string monNomDocument;
    bool estEnLectureSeule = false;
    // The end of the cells' host text, and of the analysed zone.
    std::int32_t maFinCellules = 0;
    std::int32_t maFinZone = 0;
    std::string monNom;
    // The agent can no longer serve a tool.
    bool estHorsService = false;
    bool jEnregistreLaCorrection = false;
    bool jeSuisSuspendu = false;
    // The last request: tool kind and values.
    int maSorteRequete = 0;
    int mesValeursRequete[3] = {0, 0, 0};
    bool jeCorrigeToutLeDocument = false;
    std::string monMotSelectionne;
    long monIdentifiantNumerique = 0;
    std::string monNomConnexion;
    std::string monIdCourriel;

protected:
    // Tells the attached corrector that the host went: both links cut.
    void PrevientCorrecteurHoteParti();

private:
    // Writes the 8-bit text (the analyser's blanks made the host's) over
    // the host range, once the host text there is found unchanged; the
    // converted text in `ecrit`. False, nothing written, otherwise.
    bool EcrisDansHote(std::int32_t debut, std::int32_t fin, const char* texte, std::int32_t longueur,
                       std::u16string& ecrit);

    std::u16string maCopie;
};
