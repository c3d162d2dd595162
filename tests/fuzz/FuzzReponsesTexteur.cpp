// The answers of a text server in another process, as the text relay reads
// them: any reply frame, read as the answer of each message, gives either a
// failure or a value of the message's form (a text under the largest a read
// may carry, valid UTF-8).
#include <vector>

#include "connectors/core/TableRelaisCocoa.h"
#include "platform/ipc/MessageIPC.h"
#include "plugins/RelaisCocoa/ReponsesTexteur.h"
#include "tests/fuzz/Harnais.h"

namespace {

bool Utf8Valide(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const auto m = plat::MessageIPC::Lis(donnees, taille);
    if (!m) return 0;
    relais::LisSucces(m->statut, m->resultat);
    if (auto n = relais::LisEntier(m->statut, m->resultat); n)
        FUZZ_VERIFIE(m->resultat.DonneGenre() == plat::ValeurIPC::Genre::Entier32);
    std::int32_t d = 0;
    std::int32_t f = 0;
    if (relais::LisSelection(m->statut, m->resultat, m->arguments, d, f)) FUZZ_VERIFIE(m->arguments.size() == 2);
    std::string texte;
    if (relais::LisTexte(m->statut, m->resultat, texte)) {
        FUZZ_VERIFIE(texte.size() < static_cast<std::size_t>(relais::kTailleMaxTexte));
        FUZZ_VERIFIE(Utf8Valide(texte));
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using plat::MessageIPC;
    using plat::ValeurIPC;
    std::vector<Octets> graines;
    for (const ValeurIPC& v : {ValeurIPC::Utf16(u"Le chat \xD800 dort \U0001F600."), ValeurIPC::Entier32(-1),
                               ValeurIPC::Booleen(true), ValeurIPC::Utf8("texte")}) {
        MessageIPC r;
        r.genre = MessageIPC::Genre::Reponse;
        r.id = 3;
        r.resultat = v;
        r.arguments = {ValeurIPC::Entier32(2), ValeurIPC::Entier32(9)};
        Octets t = r.Trame();
        // Without the frame's length.
        graines.emplace_back(t.begin() + 4, t.end());
    }
    return graines;
}
