#pragma once
// The host text agent of a presentation open in the older presentation
// program (kind 18), for the corrector and the tools. It hands out the same
// flat text of pieces as the later program's agent (TexteMorceaux), with
// the same two saved host states, but never walks the program's objects
// itself: every question and change is a macro of the program's add-in,
// run by sending the macro's source text in an event. The macros that
// answer do so with an event of their own to this application, which the
// request server keeps as its pending office answer; the agent waits for it
// in bounded slices of the run loop.
//
// The macro texts: lines ended by CR, the parameters first («Dim
// parametres(1 To n)», then one «parametres(i) = value» line each), the
// last line running the add-in's macro («Application.Run "Elvorin PP
// X.ppa!Name", parametres»; without parameters the run line alone, without
// «, parametres»). A value between double quotes has its double quotes
// doubled, so that it stays one literal; a line end (CR or LF) or a NUL
// inside any value is written as a space, so that a value can neither end
// its line and start another statement nor cut the text short. A text of
// kTailleMaxMacro bytes or more is not sent.
//
// An answer is checked before use: a list whose items have the expected
// types, a piece's length no longer than the text it came with. An answer
// that does not come in time, or the add-in's error answer, leaves the
// operation without data (no host state, no list, a dead document); the
// error answer to the corrector's list also tells the user the text was too
// large to be sent.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/office/TexteMorceaux.h"
#include "connectors/office/TexteurPresentation.h"

class Liste;
class Tas;

class TexteurPowerPoint : public TexteurPresentation {
public:
    static constexpr std::uint8_t kCodeTexteur = 18;
    // The waits of the macros, in ticks.
    static constexpr int kDelaiListes = 1200;
    static constexpr int kDelaiCourt = 180;
    // The slice of the run loop while a macro's answer is awaited.
    static constexpr std::chrono::milliseconds kTranche{250};
    // The smallest macro text that is not sent.
    static constexpr std::size_t kTailleMaxMacro = 32 * 1024;
    // The longest word written by RemplaceMot, in bytes.
    static constexpr std::size_t kTailleMaxMot = 1003;
    // The add-in's file, in the run line.
    static constexpr const char* kComplement = "Elvorin PP X.ppa";

    // What a macro's wait brought.
    enum class Reponse { Aucune, Erreur, Recue };

    TexteurPowerPoint();
    ~TexteurPowerPoint() override;

    // ---- Overrides
    // Runs Infos and reads the host state from its answer; false (nothing
    // changed) without one.
    bool TexteurExiste() override;
    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    // Restores the program's view and selection by macros and builds the
    // corrector's list again.
    void SynchronisePositions() override;
    // The program's text of the range (macro DonneTexte) still is the
    // copy's.
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    std::string DonneRetourDeCharriot() const override { return "\r\n"; }
    // Selects the range and replaces it by macros, then patches its piece.
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    // Macro DocEstMort on the document's name; dead without an answer.
    bool DocEstMort() override;
    void Suspends() override;
    void RetourneAuTexteur() override;
    // Selects the n bytes written from the saved selection's start.
    void SelectionneApresRemplace(std::int32_t n) override;
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    // The program's selection replaced by the word (tab as a space, a
    // paragraph end as a line break).
    void RemplaceMot(const UniChaine& texte) override;

    // ---- Added
    // The program's process; the toolkit's error is thrown when its address
    // cannot be made. The name is not used: the document's name comes from
    // Infos.
    void Initialise(const plat::ProcessSerialNumber& psn, const char* nom);
    // Runs a macro text, no answer awaited; false when nothing was sent
    // (too long, or no address).
    bool ExecuteVB(const std::string& source);
    // Runs a macro text and waits for the add-in's answer at most
    // `delaiTicks`; `reponse` gets its direct parameter. One wait at a
    // time: a wait asked while another runs sends nothing and answers none.
    Reponse ExecuteVBAvecReponse(const std::string& source, AEDesc& reponse, int delaiTicks);

    // ---- The macro texts
    // The text running `macro` with `parametres` (their values as they are
    // to be written); `serre` writes the parameter lines «parametres(i)=v».
    static std::string TexteMacro(const char* macro, const std::vector<std::string>& parametres, bool serre = false);
    // `valeur` between double quotes, its double quotes doubled.
    static std::string EntreGuillemets(const std::string& valeur);
    // The eight parameters of the flat text's [debut, fin) (the start
    // counted without the piece's paragraph ends, from 1); empty without
    // pieces. Also makes the range the base's selection.
    std::vector<std::string> ParametresIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t reference);

    // ---- The clock of the waits (ticks); null puts back the system's
    static void MetsHorloge(std::function<std::uint64_t()> horloge);
    // ---- In place of the program (fuzzing): every macro text goes to
    // `canal`, which, when `attendue` says an answer is awaited, answers as
    // the add-in would; null puts back the program.
    using Canal = std::function<Reponse(const std::string& source, bool attendue, AEDesc& reponse)>;
    static void MetsCanal(Canal canal);

    // ---- Read by the tests
    int DonneTranchesDerniereAttente() const { return mesTranches; }

    // The pieces of a list answer appended to `liste` (pieces whose items
    // do not read are left out); the number of slides met, a slide
    // counting when its index differs from the previous piece's.
    std::int32_t LisMorceaux(const AEDesc& reponse, Liste& liste);

private:
    void ConstruisListeCorrecteur();
    void ConstruisListeOutils();
    // RecreeSelectionFormes of the corrector's pieces; false when its text
    // was too long to be sent.
    bool RecreeSelectionFormes();

    StAEDescriptor monAdresse;
    bool aAdresse = false;
    int mesTranches = 0;
};

// Registers the presentation programs' preparer ('PPT3') with the request
// server, once per process: the later program's generations (versions 300
// to 399, kind 38, found by the active window's name) and the older program
// (versions 1200 to 1299, kind 18, found by the request's title).
void EnregistreFamillePowerPoint();
