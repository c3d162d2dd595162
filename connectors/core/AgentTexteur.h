#pragma once
// The host text agent of one host document: its copy of the host text
// (read in blocks, characters not read yet code 7), the working positions
// (selection, end of document, the zone to analyse, the part already read),
// the host's kind, name and flags. It carries what every host shares:
// reading the zone to analyse and cutting it into sentence cells or
// sentence records, finding the word under the selection, checking a range
// before a correction, writing a correction back with the copy, the zone
// and the later cells following a change of length, resuming after a
// suspension. Each host family derives from it and gives its transport
// through the operations marked "host": by default they go through the
// text-host protocol of DonneHote() (the application's own documents),
// and fail when the family gives no host object.
//
// The application owns the agents; a corrector attached to one is
// forgotten, both links cut, when either goes. Main thread only: the
// selected word and the sentence cutters share one buffer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/IAgentTexteur.h"
#include "base/text/UniChaine.h"
#include "connectors/core/PhraseBloc.h"
#include "platform/sys/Processus.h"

class DecoupeurPhrases;
class InterfaceAgentElvorin;
class TexoProtoTexteur;

class AgentTexteur : public IAgentTexteur {
public:
    // The shared 8-bit buffer of the selected word and the cutters.
    static constexpr std::int32_t kTailleTampon = 65400;
    // Characters of the copy not read from the host yet.
    static constexpr char16_t kNonLu = 7;
    // Zone modes (monModeZone).
    static constexpr std::uint8_t kZoneAChoisir = 0;
    static constexpr std::uint8_t kZoneToutLeTexte = 1;
    static constexpr std::uint8_t kZoneJusquALaFin = 2;
    static constexpr std::uint8_t kZoneSelection = 3;
    static constexpr std::uint8_t kZoneJusquAFin = 4;

    // `sorte`: the host kind code (255: the family sets it later).
    explicit AgentTexteur(std::uint8_t sorte = 255);
    AgentTexteur(const AgentTexteur&) = delete;
    AgentTexteur& operator=(const AgentTexteur&) = delete;

    // ---- The operations, in the order of the families' table

    // 1. Cuts its own link to the corrector, then tells it that it goes;
    // deletes the agent-application client.
    ~AgentTexteur() noexcept(false) override;
    // 2. Sets the module's user bit; clears monBesoinSynchro and
    // monPourCorrecteur.
    void AjouteModule(int sorte) override;
    // 3. The host document can still be reached.
    virtual bool TexteurExiste() { return true; }
    // 4. Prepares the host for correcting; false when it cannot serve.
    bool InitPourCorrecteur() override;
    // 5. Prepares the host for a dictionary or guide command; throws when
    // the agent is out of service or its document is gone.
    void InitPourOutils() override;
    // 6. A mail message: its identifier and text recorded with the agent
    // application as corrected.
    virtual void EnregistreCorrection();
    // 7, 8. The link with the host again after a suspension.
    virtual void ReprendsPourCorrecteur() {}
    virtual void ReprendsPourOutils() {}
    // 9. Host: maFinDocument, monDebutSelection and maFinSelection. Throws
    // when the host cannot be read.
    virtual void SynchronisePositions();
    // 10. Reads the zone to analyse and cuts it into cells appended to
    // the controller's list.
    bool DecoupeTexteEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas) override;
    // 11. Reads one more block (sens -1 before, +1 after, 0 the first one)
    // and cuts it into sentence records made in `tas`; `*phrases` their
    // array (in `tas`). The block's marks go into `marques` (in
    // `tasMarques`). With `zoneConnue` the block is the zone, nothing is
    // read. The count of records; 0 on any failure.
    virtual std::int32_t DecoupeBlocEnPhrases(Tas* tas, PhraseBloc*** phrases, int sens, Liste* marques,
                                              Tas* tasMarques, bool zoneConnue);
    bool DecoupeBlocEnPhrases(CtrlCorrecteur* ctrl, ListeD* cellules, Liste* delimiteurs, Tas* tas) override;
    // The window of DecoupeBlocEnPhrases cut into cells of `ctrl`'s text
    // by the cut of DecoupeTexteEnPhrases (no record is made); the first
    // block ends the host's pending edit and reads its positions first. 0
    // on any failure.
    std::int32_t LisBlocEnCellules(CtrlCorrecteur* ctrl, std::int16_t sens, ListeD* cellules, Liste* delimiteurs,
                                   Tas* tas, Tas* tasBlocs) override;
    // 12. A block just read, in the internal form.
    virtual void FiltreTexte(UniChaine& /*texte*/) {}
    // Reads host [a, c) straight into the copy at a, at most `place` units
    // (no filter applies); `n` receives the count written. False: the agent
    // has no such reading, the block goes through DonneBloc and FiltreTexte.
    virtual bool LisBlocDansCopie(std::int32_t /*a*/, std::int32_t /*c*/, std::int32_t /*place*/, std::int32_t& /*n*/)
    {
        return false;
    }
    // 13. A replacement, in the host's form, just before it is written.
    virtual void ApresLectureTexte(UniChaine& /*texte*/) {}
    // 14. Host: the text of [debut, fin). Throws when it cannot be read.
    virtual void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte);
    // 15. The end of the frame holding a host position; -1 when unknown.
    virtual std::int32_t DonnePosFinBoite(std::int32_t /*position*/) { return maFinDocument; }
    // 16. Host: the text of [debut, fin) can still be replaced (it is still
    // `attendu`).
    virtual bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu);
    // 17. A correction of [debut, fin) can be written.
    bool VerifieTexteInchange(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    // 18. Selects words index to dernier of the cell, then hands the focus
    // back to the host.
    virtual void SelectionneMotDansPhrase(CellulePhrase* cellule, std::int16_t index, std::int16_t dernier);
    // 19. Ends an editing pass (FinaliseEdition).
    void TermineEdition() override;
    // 20. Line breaks may be part of a replaced range.
    bool PermetsRetourDeCharriot() const override { return !estSansRetours; }
    // 21. The host's line break.
    std::string DonneRetourDeCharriot() const override { return "\r"; }
    // 22. The characters that stand for objects in the host text.
    std::u16string DonneCaracteresSpeciaux() const override { return u"\u0007\u0011"; }
    // 23. The length change of a replacement.
    virtual std::int32_t DonneDelta(std::int32_t nouvelleLongueur, std::int32_t debut, std::int32_t fin)
    {
        return nouvelleLongueur + debut - fin;
    }
    // 24. Host: replaces [debutHote, finHote) by the text; false when the
    // host refused.
    virtual bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase,
                                    std::int32_t delta, const UniChaine& texte, bool sansSelection);
    // 25. The copy's [debut, fin) replaced by the text.
    virtual void MetsAJourCopieTexte(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, std::int32_t delta,
                                     const UniChaine& texte);
    // 26. The family code read by the controller.
    std::int16_t DonneSorteTexteur() const override { return 2; }
    std::uint8_t DonneModeZone() const override { return monModeZone; }
    // 27. Host: the document is gone.
    virtual bool DocEstMort();
    // 28. The word at or around the host selection (8-bit, in the shared
    // buffer, valid until the next call); the host selects it when the
    // range changed.
    virtual const char* DonneMotSelectionne();
    // 29. The identifier of the document with the agent application.
    virtual std::string DonneIdTexteur() const { return monIdCourriel; }
    // 30. The whole text of the mail message.
    virtual UniChaine DonneTexteDuCourriel() { return UniChaine(); }
    // 31. An extended range may be used in place of the one asked for.
    virtual bool IntervalleEstValide(std::int32_t /*debutOrig*/, std::int32_t /*finOrig*/, std::int32_t /*debut*/,
                                     std::int32_t /*fin*/)
    {
        return true;
    }
    // 32. Extends a range within its paragraph up to longueurMax; false
    // when nothing changed.
    virtual bool EtendIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase,
                                 std::int32_t& debutEtendu, std::int32_t& finEtendu, std::int32_t longueurMax);
    // 33. Widens an empty range to the character around it, put in front
    // of `texte`; another range is left as it is.
    virtual void LisTexteIntervalle(std::int32_t& debut, std::int32_t& fin, std::int32_t& finPhrase, UniChaine& texte);
    // 34. The host text of [debut, fin) for the tools; base: empty.
    virtual void DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChaine& texte);
    // 35. Before a command runs on this host and before a resumption: the
    // request's tool kind and values.
    virtual void PrepareRequete(int sorte, int a, int b, int c);
    // 36. The host window's or document's numeric identifier, 0 when none.
    virtual long DonneIdentifiantNumerique() const { return monIdentifiantNumerique; }
    // 37. The alert of a correction that cannot be written.
    void DonneMessageCorrectionImpossible(bool cas, int& groupe, int& message) const override;
    // 38.
    bool AccepteCorrectionDetection() const override { return false; }
    // 39. The host document lives in this process.
    bool EstDansApplication() const override { return false; }
    // 40. The host takes non-breaking spaces.
    virtual bool AccepteEspacesInsecables() { return true; }
    // 41.
    virtual void MetsModeDocumentEntier(bool entier) { monModeDocumentEntier = entier; }
    // 42. Marks the agent for resynchronisation (unless permanent); a mail
    // message corrected is recorded.
    void Suspends() override;
    // 43. The name of the host connection.
    virtual std::string DonneNomTexteur() const { return monNomTexteur; }
    // 44. Unless the host lives here, every agent and corrector of the
    // application is suspended; then RetourneAuTexteur.
    void RendsLaMainAuTexteur(int sorte) override;
    // 45. Host: brings the host application and document to the front.
    void RetourneAuTexteur() override;
    // 46. Selects n characters from monDebutSelection.
    virtual void SelectionneApresRemplace(std::int32_t n);
    // 47. The host text changed since the last synchronisation.
    bool TexteModifieDepuisSynchro() override;
    // 48. The start of the analysable text.
    virtual std::int32_t DonneDebutAnalyse() { return 0; }
    // 49. Host: selects a range and makes it visible (finPhrase -1: none).
    virtual void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase);
    // 50. Ends a series of edits.
    virtual void FinaliseEdition();
    // 51. Host: replaces the host selection by a word.
    virtual void RemplaceMot(const UniChaine& texte);
    // 52. Tells the host that the synchronisation is over.
    virtual void SynchroFinie();
    // 53. The most characters asked of the host at once.
    virtual std::int32_t TailleBlocDeTexte() { return 32700; }
    // Asked with a word's text before a detection is reported on it: false
    // for a word the host gives a sense of its own (one of
    // `mesMotsDeLHote`, which a host's agent fills as it learns its host).
    virtual bool MotEstSignalable(const UniChaine& mot) const;

    // ---- The rest of what the controller asks (IAgentTexteur)

    void EnleveModule(int sorte) override;
    std::uint32_t DonneUtilisateurs() const override { return mesModulesUtilisateurs; }
    void AttacheCorrecteur(CtrlCorrecteur* ctrl) override;
    void OublieCorrecteur(CtrlCorrecteur* ctrl) final;
    CtrlCorrecteur* DonneCorrecteur() const override { return monCorrecteur; }
    std::string DonneTexteJetons(const CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier) override;
    bool RemplaceJetons(CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier, const char* texte,
                        std::int32_t longueur) override;
    bool SelectionneDansCopie(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    bool RemplaceTexteHote(CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier, std::int32_t debut,
                           std::int32_t fin, const char* texte, std::int32_t longueur, std::int32_t finMot,
                           std::int32_t blancsAvant) override;
    bool EstVerificationCourriel() const override { return estVerificationCourriel; }
    std::uint8_t DonneEtatCourriel() const override { return monEtatCourriel; }
    std::string DonneNomDocument() const override { return monNomDocument; }
    bool EstEnLectureSeule() const override { return estEnLectureSeule || monTexteNonEditable; }
    void MetsFinZoneAnalysee(std::int32_t fin) override { ReduisFinZone(fin); }
    void EnregistreCorrection(bool enregistre) override { jEnregistreLaCorrection = enregistre; }
    // The controller's 8-bit word, read as the host's Mac Roman.
    bool MotEstSignalable(const std::string& mot) const final;
    // Resumes the agent for module kind `sorte`; false when the host
    // document is gone or cannot be read.
    bool Reprends(int sorte) override;
    std::u16string DonneTexteCopie(std::int32_t debut, std::int32_t fin) const override;
    bool RemplacePlage(std::int32_t debut, std::int32_t fin, const char* texte, std::int32_t longueur) override;

    // ---- Shared algorithms

    // Reads host [a, min(b, a + TailleBlocDeTexte() - 1)) into the copy;
    // `fin` after what was read. The count read.
    std::int32_t LisBloc(std::int32_t a, std::int32_t b, std::int32_t& fin);
    // Chooses the mode and reads the zone to analyse into the copy.
    void LisZoneDeTravail();
    // When pos < maFinZone: the zone ends there (mode 2 becomes 3, 1
    // becomes 4).
    void ReduisFinZone(std::int32_t pos);
    // Closes the attached corrector with recording when it may be closed.
    void FermeCorrecteurAttache();
    // The zone after the cells of a correction or a reading again: from
    // the first cell's start in modes 2 and 3, to the last one's end in
    // modes 3 and 4; the cells end where the last one does.
    void DefinisZoneSelonPhrases(ListeD* cellules) override;
    // The marks of the copy's [debut, fin), as DecoupeTexteEnPhrases pairs
    // those of its zone. False when the range is not in the copy.
    bool AppaireMarquesZone(Liste* delimiteurs, Tas* tas, std::int32_t debut, std::int32_t fin) override;
    // The copy's text [a, b); empty when not a range of it.
    UniChaine DonneSousChaineCopie(std::int32_t a, std::int32_t b) const;
    // The copy's text of the range when it stands for the host text, else
    // the character LisTexteIntervalle gives for an empty range.
    UniChaine LisTexte(std::int32_t& debut, std::int32_t& fin, std::int32_t& finPhrase);
    // The end of the frame (paragraph) that holds pos, in the copy;
    // maFinDocument when unknown.
    std::int32_t DonneFinParagraphe(std::int32_t pos);
    bool EstApresFinParagraphe(std::int32_t a, std::int32_t b, std::int32_t c);
    // The paragraph holding a (a - 1 when a = b): its start and length.
    void DonneParagraphe(std::int32_t a, std::int32_t b, std::int32_t& longueur, std::int32_t& debut);
    // Writes a correction of [debut, fin) of a cell: the 8-bit replacement
    // (`longueur` bytes); the cell's last corrected word moves by the
    // length change, measured from `finMot` when not -1, less `retrait`.
    // The zone, the end of document and the later cells follow. False when
    // nothing was written.
    bool CorrigePhrase(CellulePhrase* cellule, std::int32_t debut, std::int32_t fin, std::int16_t dernierMot,
                       const char* texte, std::int32_t longueur, std::int32_t finMot, bool sansSelection,
                       std::int32_t retrait);
    // Writes a raw replacement (no cell, nothing selected).
    bool CorrigeIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, const char* octets,
                           std::int32_t longueur);
    // Puts a chosen word into the host and selects it.
    void RemplaceEtSelectionne(const UniChaine& texte);
    // Selects words index to dernier of a cell when within the document.
    void SelectionneMots(CellulePhrase* cellule, std::int16_t index, std::int16_t dernier);
    // At most 255 characters of the name (null: empty).
    void MetsNomTexteur(const char* nom);
    // The document name (cut to 255 bytes).
    void MetsNomDocument(const std::string& nom);
    // The integer value of version lies in [reference, reference + 100).
    static bool EstVersionCompatible(const char* version, const char* reference);

    // Hands the application's suspension of every agent (Appli::
    // SuspendsTout) to the agents; empty: only the suspended flag is set.
    static void MetsSuspensionGenerale(std::function<void()> suspends);

    // ---- The application's document hosts (text-host protocol)

    // Closes the attached corrector when its window is visible.
    void FermeCorrecteurVisible();
    // The host object, null when the family has none or it is gone.
    virtual TexoProtoTexteur* DonneHote() { return nullptr; }
    // A read or a write of the host failed.
    virtual void EchecHote() {}
    // The host offsets of tokens premier to dernier of a cell.
    static void DonnePlageJetons(const CellulePhrase& cellule, std::int16_t premier, std::int16_t dernier,
                                 std::int32_t& debut, std::int32_t& fin);
    // The copy of the host text last read.
    const std::u16string& DonneCopie() const { return maCopieTexte; }
    // The word last found (DonneMotSelectionne), UTF-8.
    const std::string& DonneDernierMot() const { return monMotSelectionne; }

    // ---- Fields, in order

    plat::ProcessSerialNumber monPSN{0, 0};
    std::uint8_t monModeZone = 0;
    std::int32_t maPosMinLue = 0;
    std::int32_t maPosMaxLue = 0;
    std::int32_t monDebutSelection = 0;
    std::int32_t maFinSelection = 0;
    std::int32_t maFinDocument = 0;
    std::int32_t monDebutZone = 0;
    std::int32_t maFinZone = 0;
    bool monBesoinSynchro = true;
    bool monTexteNonEditable = false;
    bool maSynchroPermanente = false;
    bool monPourCorrecteur = true;
    bool monModeDocumentEntier = false;
    bool maCopieFaitFoi = true;
    bool monEstCourriel = false;
    bool monCorrecteurEstVenu = false;
    std::uint8_t monCodeTexteur = 255;
    std::uint32_t mesModulesUtilisateurs = 0;
    CtrlCorrecteur* monCorrecteur = nullptr;
    std::string monNomDocument;
    // The copy of the host text, one unit a host position.
    std::u16string maCopieTexte;
    std::u16string maChaineTravail;
    std::string monNomTexteur;
    InterfaceAgentElvorin* monInterfaceAgent = nullptr;

    // ---- The application's own flags
    bool estVerificationCourriel = false;
    std::uint8_t monEtatCourriel = 0;
    bool estIdentifiantCourriel = false;
    bool estEnLectureSeule = false;
    // The end of the cells' host text.
    std::int32_t maFinCellules = 0;
    std::string monNom;
    // The agent can no longer serve a tool.
    bool estHorsService = false;
    // The host asks that its tools let it go: a module window resumed on
    // the agent then detaches from it (the dictionaries opened instead of a
    // check the host could not give the text of).
    bool estFermetureDemandee = false;
    // The words the host gives a sense of its own, as the corrector reads
    // them in the text (a word-services host's «*»): none are reported.
    std::vector<UniChaine> mesMotsDeLHote;
    bool jEnregistreLaCorrection = false;
    bool jeSuisSuspendu = false;
    // The host takes no line break in what it is given.
    bool estSansRetours = false;
    // The last request: tool kind and values.
    int maSorteRequete = 0;
    int mesValeursRequete[3] = {0, 0, 0};
    std::string monMotSelectionne;
    long monIdentifiantNumerique = 0;
    std::string monIdCourriel;

protected:
    // Tells the attached corrector that the host went: both links cut.
    void PrevientCorrecteurHoteParti();
    // Where the reading of copy [a, a + n) writes the analyser's byte of
    // each unit it decodes, while the cut of the zone keeps that form in
    // step with its reading; null otherwise (or when the range is not in
    // the copy).
    char* FormeSuivie(std::int32_t a, std::int32_t n);
    // The form kept in step is no longer the copy's (the copy changed
    // otherwise, or a byte is not the analyser's form of its unit).
    void PerdsFormeSuivie() { maFormeSuivieValable = false; }

private:
    // The line-break count after the last sentence of a paragraph that is
    // not the document's last: a section break.
    static constexpr std::int16_t kSautsFinParagraphe = 999;
    // The end of the paragraph the walk at `position` is in: `paragraphe`
    // (in/out, -1 at first) found again once the walk reached it.
    std::int32_t BorneParagraphe(std::int32_t position, std::int32_t& paragraphe);
    // Cuts [debut, fin) of the copy's analyser text into cells, paragraph
    // by paragraph; the text up to `limite` (read, past fin) may tell how
    // the last one ends.
    void DecoupeFenetre(CtrlCorrecteur* ctrl, const char* octets, std::int32_t debut, std::int32_t fin, Liste& cellules,
                        std::int32_t limite = 0);
    // The start of the sentence holding pos - 1, read from the copy's
    // [depuis, pos); -1 when none.
    std::int32_t DebutPhraseAvant(std::int32_t depuis, std::int32_t pos);
    // The window of a block in direction `sens` read into the copy (the
    // zone itself with `zoneConnue`), the copy in 8 bits and the window's
    // marks paired into `marques` (in `tasMarques`, when both are given).
    // False when the window is empty. `*finLue` (when given): the end of
    // the text read from the window on. May throw (the host's errors).
    bool LisFenetreBloc(int sens, Liste* marques, Tas* tasMarques, bool zoneConnue, std::unique_ptr<char[]>& octets,
                        std::int32_t& debut, std::int32_t& fin, std::int32_t* finLue = nullptr);
    // Reads blocks from `de` until `jusqua` or nothing more comes; the end
    // of what was read.
    std::int32_t LisJusqua(std::int32_t de, std::int32_t jusqua);
    // Host range of a copy range (one for one here).
    void VersHote(std::int32_t& debut, std::int32_t& fin) const;
    // A replacement of copy range [debut, fin) written to the host, then to
    // the copy; false when the host refused it.
    bool EcritDansHote(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase, std::int32_t delta,
                       const UniChaine& nouveau, bool sansSelection);
    // The zone's, the document's and the cells' ends moved by a replacement.
    void DecaleFins(std::int32_t delta);
    // The copy made of units not read yet (LisZoneDeTravail's first step),
    // and its analyser form with it while that form is kept in step.
    void RemplisCopieNonLue();

    // The sentence cutter of the windows (its sentence buffer made once),
    // for the corrector it was made for.
    std::unique_ptr<DecoupeurPhrases> monDecoupeur;
    CtrlCorrecteur* monCtrlDecoupeur = nullptr;
    // The analyser's form of the copy, one byte a unit, made while the cut
    // of the zone reads it (the bytes of the units not read, then those of
    // each block as it is decoded) rather than from the copy afterwards:
    // kept only between the copy's first step and the cut, and only while
    // every byte is its unit's (valable).
    bool monSuiviForme = false;
    bool maFormeSuivieValable = false;
    std::unique_ptr<char[]> maFormeSuivie;
    std::int32_t maLongueurFormeSuivie = 0;
};
