#pragma once
// The common base of the publishing programs' agents. Each presents its
// document to the corrector as one flat text of pieces (stories, and for
// some hosts the cells and footnotes that follow them) laid end to end,
// nothing standing between two pieces: a flat position is the lengths of
// the pieces before it plus an offset in its piece. Knowing only how many
// pieces there are and how long each is, the base answers where the piece
// holding a position ends and whether a selection lies at a piece's end;
// an agent working on its selected object alone has no piece to cut at.
//
// For the agents that address their host by its process, it also gives the
// first step of their set-up and the object specifiers they all build the
// same way (by index, every object of a class, a 'long' key).

#include <cstddef>
#include <cstdint>
#include <string>

#include "connectors/core/AgentTexteur.h"
#include "connectors/core/StAEDescriptor.h"
#include "platform/appleevents/CodesAE.h"

class AgentMiseEnPage : public AgentTexteur {
public:
    explicit AgentMiseEnPage(std::uint8_t sorte);
    ~AgentMiseEnPage() override;

    // The classes and properties of the hosts' shared scripting vocabulary.
    static constexpr plat::OSType kDocument = plat::CodeQuatreCar("docu");
    static constexpr plat::OSType kStory = plat::CodeQuatreCar("cflo");
    static constexpr plat::OSType kTexte = plat::CodeQuatreCar("ctxt");
    static constexpr plat::OSType kCaractere = plat::CodeQuatreCar("cha ");
    static constexpr plat::OSType kPointInsertion = plat::CodeQuatreCar("cins");
    static constexpr plat::OSType kSelection = plat::CodeQuatreCar("sele");
    static constexpr plat::OSType kNom = plat::CodeQuatreCar("pnam");

    // The end of the first piece whose end exceeds the position; the
    // document's end past the last piece, or when the agent works on its
    // selected object alone.
    std::int32_t DonnePosFinBoite(std::int32_t position) override;

protected:
    // The pieces of the flat text as last read, in order.
    virtual std::size_t DonneNombrePieces() const = 0;
    virtual std::int32_t DonneLongueurPiece(std::size_t i) const = 0;
    // Whether the flat text is the selected object alone, not the pieces.
    virtual bool TravailleSurObjetSeul() const { return false; }

    // Whether a selection of [debut, fin) at the reference position lies
    // at the end of a piece (past the document end, or an empty range just
    // after the last character of the piece before it).
    bool EstEnFinDeBoite(std::int32_t debut, std::int32_t fin, std::int32_t reference);

    // Stores the process, builds its address and gives the document's name
    // (at most 255 bytes; none: empty) to the base; answers that name.
    std::string ConnaisHote(const plat::ProcessSerialNumber& psn, const char* nom, AEDesc& adresse);

    // The null container: the application itself.
    static const AEDesc& Application();
    // Object i (from 1) of a class in a container.
    static AEDesc Index(long i, plat::OSType classe, const AEDesc& conteneur);
    // Every object of a class in a container.
    static AEDesc Tous(plat::OSType classe, const AEDesc& conteneur);
    // The 'long' key of a specifier; throws when it is of another type.
    static long CleEntiere(const AEDesc& cle);
};
