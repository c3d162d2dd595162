// The office suite's text server over a scripted texteur: the input's first
// bytes script the texteur (each operation answering, throwing, or
// answering extreme values), the rest are messages with arguments of any
// kind and size. Every message is answered (never an exception out), and a
// message whose texteur failed answers its error value.
#include <climits>
#include <memory>

#include "connectors/peers/TexoProtoTexteurOo.h"
#include "hostplugins/bureautique/TexoOoInterface.h"
#include "tests/fuzz/Harnais.h"
#include "tests/hostplugins/bureautique/TexteurFactice.h"

using plat::ValeurIPC;
namespace tp = texoproto;

namespace {

// The input picks a message by its position here, modulo the 28 entries: byte 21 is kDonneBloc,
// and byte 30 comes back to 2, kITexteur. Inserting or moving an entry changes what the seeds
// below ask.
const char* const kMessages[] = {tp::kInitPourCorrecteur,
                                 tp::kInitPourOutils,
                                 tp::kITexteur,
                                 tp::kSynchronisePositions,
                                 tp::kSuspends,
                                 tp::kRompsLienCorrecteur,
                                 tp::kRompsLienTexteur,
                                 tp::kRetourneAuTexteur,
                                 tp::kDonneFinDoc,
                                 tp::kDonneDebutSelDsTexte,
                                 tp::kDonneFinSelDsTexte,
                                 tp::kTailleBlocDeTexte,
                                 tp::kPermetsRetourDeCharriot,
                                 tp::kDocEstMort,
                                 tp::kDonneIdDocument,
                                 tp::kDonnePosFinBoite,
                                 tp::kPeutCorriger,
                                 tp::kSelectionneIntervalle,
                                 tp::kSelectionneApresRemplace,
                                 tp::kRemplaceMot,
                                 tp::kCorrigeDansTexteur,
                                 tp::kDonneBloc,
                                 tp::kDonneTexteSelectionnay,
                                 tp::kDonneSelection,
                                 tp::kDonneRetourDeCharriot,
                                 tp::kDonneListePosFinBoite,
                                 tp::kDonneTitreDoc,
                                 tp::kDonneTexteDuCourriel};
constexpr std::size_t kNbMessages = sizeof kMessages / sizeof kMessages[0];

// Turns the input into numbers and arguments. It keeps a pointer to the bytes without copying
// them, so it must not outlive them.
class Lecteur {
public:
    Lecteur(const uint8_t* d, size_t n) : monDebut(d), maTaille(n) {}
    bool Fini() const { return maPosition >= maTaille; }
    // Past the end this gives 0 without moving, so the callers need no length check of their own.
    uint8_t Octet() { return Fini() ? 0 : monDebut[maPosition++]; }
    // The first byte chooses an extreme, a small value or four bytes read high byte first: 4, 0,
    // 0, 1, 2 gives 258. On exhausted input it gives INT32_MIN.
    std::int32_t Entier()
    {
        switch (Octet() % 5) {
            case 0: return INT32_MIN;
            case 1: return INT32_MAX;
            case 2: return -1;
            case 3: return Octet();
            default: {
                std::uint32_t v = 0;
                for (int i = 0; i < 4; ++i) v = (v << 8) | Octet();
                return static_cast<std::int32_t>(v);
            }
        }
    }
    ValeurIPC Argument()
    {
        switch (Octet() % 4) {
            case 0: return ValeurIPC::Entier32(Entier());
            case 1: {
                std::u16string s;
                const std::size_t n = Octet();
                // The announced length is only a maximum: the loop also stops with the input, so a
                // large count near the end gives a short text and not a run of zeros.
                for (std::size_t i = 0; i < n && !Fini(); ++i) s += static_cast<char16_t>(Octet() | (Octet() << 8));
                return ValeurIPC::Utf16(s);
            }
            // Widening before the product avoids an overflow: INT32_MIN becomes minus 2 to the
            // power 43, a value that a 32-bit reading cannot hold.
            case 2: return ValeurIPC::Entier64(static_cast<std::int64_t>(Entier()) * 4096);
            default: return ValeurIPC();
        }
    }

private:
    const uint8_t* monDebut;
    size_t maTaille;
    size_t maPosition = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    Lecteur lecteur(donnees, taille);
    auto texteur = std::make_unique<essai::TexteurFactice>();
    const std::size_t longueurScript = lecteur.Octet() % 16;
    for (std::size_t i = 0; i < longueurScript; ++i) texteur->script.push_back(lecteur.Octet());
    // These fields must be set before the texteur is moved into the server, since the local
    // pointer is null afterwards.
    texteur->maFinDoc = lecteur.Entier();
    texteur->monDebutSelection = lecteur.Entier();
    texteur->maFinSelection = lecteur.Entier();
    TexoOoInterface serveur(std::move(texteur));
    // The cap of 64 messages bounds the time spent on one long input.
    for (int n = 0; n < 64 && !lecteur.Fini(); ++n) {
        const char* message = kMessages[lecteur.Octet() % kNbMessages];
        std::vector<ValeurIPC> arguments;
        // From 0 to 4 arguments, whatever the message expects, so missing and surplus ones are
        // tried too.
        const int nb = lecteur.Octet() % 5;
        for (int i = 0; i < nb; ++i) arguments.push_back(lecteur.Argument());
        ValeurIPC reponse;
        std::string erreur;
        const plat::StatutIPC statut = serveur.Racine()->Appelle(message, arguments, {}, reponse, erreur);
        // The call itself must succeed even when the texteur throws: a failure may show only in
        // the value answered.
        FUZZ_VERIFIE(statut == plat::StatutIPC::Reussi);
        if (reponse.DonneGenre() == ValeurIPC::Genre::Utf16)
            FUZZ_VERIFIE(static_cast<std::int64_t>(reponse.EnUtf16().size()) <=
                         ServeurTexoProtoTexteurOo::kMaxUnitesReponse);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    // In the second seed, 4 announces the script 1, 2, 3, 0; the three 1s then set the end and
    // both selection bounds to INT32_MAX. Next, 15, 1, 0, 3, 21 asks kDonnePosFinBoite with one
    // argument, the 32-bit number 21. The third seed ends before the last argument of
    // kPeutCorriger, which therefore reads as INT32_MIN.
    return {
        {0, 0, 10, 0, 2, 0, 4, 21, 2, 0, 2, 0, 5, 26, 0, 19, 1, 1, 0},
        {4, 1, 2, 3, 0, 1, 1, 1, 15, 1, 0, 3, 21, 2, 1, 0, 4, 6, 0, 14, 0},
        {3, 3, 3, 3, 4, 0, 0, 0, 10, 0, 0, 25, 0, 21, 2, 0, 0, 0, 1, 16, 3, 0, 0, 1, 2, 65, 0, 66, 0},
    };
}
