#pragma once
// The server side of the text-host protocol (connectors/peers/
// TexoProtoTexteurOo.h): the base of every text server a connector
// publishes for one document of its host. A derived server answers each of
// the protocol's 28 messages through one virtual operation; this base reads
// the arguments, runs the operation under a handler and builds the reply,
// so that no exception, no failed string copy and no argument of the wrong
// kind ever reaches the transport: the message's error value answers
// instead (the table in the .cpp).
//
// Strings received are handed to the operation as NUL-terminated buffers
// of their UTF-16 units (null when the argument is not a string). Texts
// standing for a range are answered by count of units: "donneBloc:to:"
// and "donneTexteSelectionnay:to:" answer fin − debut + 1 units, the
// buffer the operation fills being zeroed first, so that an empty range
// answers one NUL unit; a range of fewer than one unit, or of more than a
// frame of the transport can carry, answers nothing.
//
// The root object calls this server until Ferme() (the destructor calls
// it); a message arriving after answers its error value. A derived server
// calls Ferme() first in its own destructor when its operations may still
// run on another thread. The messages are served one at a time.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/ipc/ObjetIPC.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"
#include "platform/strings/UniChar.h"

class ServeurTexoProtoTexteurOo {
public:
    // The most units a text reply carries (two bytes each within a frame).
    static constexpr std::int64_t kMaxUnitesReponse = 4 * 1024 * 1024;

    ServeurTexoProtoTexteurOo();
    virtual ~ServeurTexoProtoTexteurOo();
    ServeurTexoProtoTexteurOo(const ServeurTexoProtoTexteurOo&) = delete;
    ServeurTexoProtoTexteurOo& operator=(const ServeurTexoProtoTexteurOo&) = delete;

    // The root object answering the 28 messages, to register under a name
    // (the same object on every call).
    std::shared_ptr<plat::ObjetIPC> Racine() const { return maRacine; }
    // Registers the root object under `nom` (a "!!local!!-" name: in this
    // process only), served on `boucle`; null when the name is refused.
    std::unique_ptr<plat::ServiceIPC> Publie(const std::string& nom, plat::Boucle& boucle = plat::Boucle::Courante());
    // From now on every message answers its error value.
    void Ferme();

    // ---- The document opened, reopened or re-read.
    virtual void InitPourCorrecteur() = 0;
    virtual void InitPourOutils() = 0;
    virtual void ITexteur() = 0;
    // The texteur's answer (true: 1).
    virtual bool SynchronisePositions() = 0;

    // ---- Positions as last read.
    virtual std::int32_t DonneFinDoc() = 0;
    virtual std::int32_t DonneDebutSelDsTexte() = 0;
    virtual std::int32_t DonneFinSelDsTexte() = 0;
    virtual std::int32_t DonnePosFinBoite(std::int32_t position) = 0;
    // The box-end list; this one asks DonnePosFinBoite from 0 onward (see
    // the .cpp). None: nothing is answered.
    virtual std::optional<std::u16string> DonneListePosFinBoite();
    virtual std::int32_t TailleBlocDeTexte() = 0;
    virtual std::int32_t DonneIdDocument() = 0;

    // ---- Texts. `tampon` holds fin − debut + 1 units, all 0: the
    // operation writes the range's units (at most fin − debut); false: no
    // text to answer.
    virtual bool DonneBloc(std::int32_t debut, std::int32_t fin, UniChar* tampon) = 0;
    virtual bool DonneTexteSelectionnay(std::int32_t debut, std::int32_t fin, UniChar* tampon) = 0;
    virtual std::optional<std::u16string> DonneSelection() = 0;
    virtual std::optional<std::u16string> DonneTitreDoc() = 0;
    virtual std::optional<std::u16string> DonneRetourDeCharriot() = 0;
    // `identifiant` NUL-terminated, or null.
    virtual std::optional<std::u16string> DonneTexteDuCourriel(const UniChar* identifiant) = 0;

    // ---- Corrections. The texts are NUL-terminated, or null when the
    // argument was not a string.
    virtual bool PermetsRetourDeCharriot() = 0;
    // Whether the document's [debut, fin) still equals `texte` (compared up
    // to its NUL).
    virtual bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChar* texte) = 0;
    // Replaces [debut, fin) by `texte`, of fin − debut + delta units.
    virtual void CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t delta, const UniChar* texte) = 0;
    virtual void RemplaceMot(const UniChar* mot) = 0;
    virtual void SelectionneIntervalle(std::int32_t debut, std::int32_t fin) = 0;
    virtual void SelectionneApresRemplace(std::int32_t position) = 0;

    // ---- The document's life.
    virtual void RetourneAuTexteur() = 0;
    virtual void Suspends() = 0;
    virtual bool DocEstMort() = 0;
    virtual void RompsLienTexteur() = 0;
    virtual void RompsLienCorrecteur() = 0;

    struct Lien;

private:
    void Installe();

    std::shared_ptr<Lien> monLien;
    std::shared_ptr<plat::ObjetIPC> maRacine;
};
