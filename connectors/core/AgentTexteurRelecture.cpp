// What the agent gives the corrector to read its host again and to carry
// the edits typed in the corrector's text.

#include <stdexcept>

#include "base/text/UniChaine.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/TexoProtoTexteur.h"

bool AgentTexteur::TexteModifieDepuisSynchro()
{
    TexoProtoTexteur* hote = DonneHote();
    if (hote == nullptr) return false;
    try {
        return hote->texteModifieDepuisSynchro();
    } catch (...) {
        EchecHote();
        // A host that cannot tell is read again.
        return true;
    }
}

std::u16string AgentTexteur::DonneTexteCopie(std::int32_t debut, std::int32_t fin) const
{
    const std::u16string& copie = DonneCopie();
    if (debut < 0 || fin < debut || static_cast<std::size_t>(fin) > copie.size()) return {};
    return copie.substr(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
}

bool AgentTexteur::RemplacePlage(std::int32_t debut, std::int32_t fin, const char* texte, std::int32_t longueur)
{
    if (DonneHote() == nullptr || texte == nullptr || longueur < 0 || estEnLectureSeule) return false;
    std::u16string ecrit;
    // The corrector reads the host again right after: the copy follows then.
    return EcrisDansHote(debut, fin, texte, longueur, ecrit);
}
