/*
 * Turns the operations of the text-host interface into calls on one ConnexionTexteurOo, made from
 * the server's name and held until destruction. Texts read by range or selection arrive in
 * zero-filled buffers of UTF-16 units, sized by Taille and cut to a UniChaine by Garde. The text
 * of a mail message goes another way: it is asked by identifier, without the connection. Some
 * operations turn an exception into a default answer, while the others let it pass, so their
 * callers have to be ready for it.
 */
#include "connectors/textservers/InterfaceElvorinMozilla.h"

#include <algorithm>
#include <vector>

#include "connectors/core/EnvoisAgentElvorin.h"
#include "connectors/peers/TexoProtoTexteurOo.h"

namespace {

// The bytes are copied, so the result does not depend on the life of `t`. A null conversion gives
// an empty string, because std::string must not be built from a null pointer.
std::string EnUtf8(const UniChaine& t)
{
    const char* c = t.PreteCString(UniChaine::kCodageUTF8);
    return c == nullptr ? std::string() : std::string(c);
}

// The units of `tampon` before its first 0, at most `max`.
UniChaine Garde(const std::vector<UniChar>& tampon, std::int64_t max)
{
    // The size is tested before the unit is read, so a buffer without a 0 stops at its end. Units
    // a, b, 0, c with a max of 4 give n = 2; a negative max gives an empty text.
    std::int64_t n = 0;
    while (n < max && n < static_cast<std::int64_t>(tampon.size()) && tampon[static_cast<std::size_t>(n)] != 0) ++n;
    return UniChaine(tampon.data(), static_cast<int>(n));
}

// Callers subtract bounds in 64 bits, and the clamp brings the result back to a usable size. An
// inverted range, say n = -3, still gives a buffer of one unit.
std::size_t Taille(std::int64_t n)
{
    return static_cast<std::size_t>(std::clamp<std::int64_t>(n, 1, INT32_MAX));
}

}  // namespace

// The connection is built from the parameter, not from monNomServeur, which is declared after it
// and does not exist yet at that point. The connection gets the name in Mac Roman; the member
// keeps the name as given.
InterfaceElvorinMozilla::InterfaceElvorinMozilla(const UniChaine& nom)
    : maConnexion(std::make_unique<ConnexionTexteurOo>(nom.PreteCString(UniChaine::kCodageMacRoman))),
      monNomServeur(nom)
{}

InterfaceElvorinMozilla::~InterfaceElvorinMozilla()
{
    // Members are destroyed in reverse order of declaration, so the name would go first; the reset
    // ends the connection while the name still exists.
    maConnexion.reset();
}

UniChaine InterfaceElvorinMozilla::DonneTexteDuCourriel(const UniChaine& identifiant)
{
    // The one identifier fills both arguments. No handle is needed here, and an exception goes
    // through to the caller.
    const std::string id = EnUtf8(identifiant);
    return DonneTexteDuCourrielMac(id, id);
}

void InterfaceElvorinMozilla::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte,
                                                 bool suite)
{
    if (!maConnexion) return;
    try {
        // Replacing [10, 14) by 6 units gives 6 + 10 - 14 = 2. The length of the text is not sent
        // as such, but it follows from the other arguments: fin - debut + delta = 4 + 2 = 6.
        const std::int32_t delta = texte.Longueur() + debut - fin;
        const std::u16string_view v = texte.Vue();
        maConnexion->CorrigeDansTexteur(debut, fin, delta, v.data(), suite);
    } catch (...) {
        // Nothing is reported of a write.
    }
}

bool InterfaceElvorinMozilla::DocEstMort()
{
    if (!maConnexion) return true;
    try {
        return maConnexion->DocEstMort();
    } catch (...) {
        // A server that cannot be asked counts as a dead document, like a missing handle.
        return true;
    }
}

UniChaine InterfaceElvorinMozilla::DonneBloc(std::int32_t debut, std::int32_t fin)
{
    if (!maConnexion) return UniChaine();
    const std::int64_t n = static_cast<std::int64_t>(fin) - debut;
    // For [10, 14), n is 4: the buffer has 6 zeroed units and at most 5 are kept, so a 0 remains
    // after the longest text that Garde accepts.
    std::vector<UniChar> tampon(Taille(n + 2), 0);
    maConnexion->DonneBloc(tampon.data(), debut, fin);
    return Garde(tampon, n + 1);
}

std::int32_t InterfaceElvorinMozilla::DonneDebutSelDsTexte()
{
    return maConnexion ? maConnexion->DonneDebutSelDsTexte() : 0;
}

std::int32_t InterfaceElvorinMozilla::DonneFinDoc()
{
    return maConnexion ? maConnexion->DonneFinDoc() : 0;
}

std::int32_t InterfaceElvorinMozilla::DonneFinSelDsTexte()
{
    return maConnexion ? maConnexion->DonneFinSelDsTexte() : 0;
}

std::int32_t InterfaceElvorinMozilla::DonnePosFinBoite(std::int32_t position)
{
    return maConnexion ? maConnexion->DonnePosFinBoite(position) : 0;
}

UniChaine InterfaceElvorinMozilla::DonneTexteSelection()
{
    if (!maConnexion) return UniChaine();
    try {
        const std::int32_t s = maConnexion->DonneDebutSelDsTexte();
        const std::int32_t e = maConnexion->DonneFinSelDsTexte();
        // Bounds 5 and 9 give a buffer of 5 units, of which at most 4 are kept. If the end comes
        // before the start, n is negative and Garde returns an empty text.
        const std::int64_t n = static_cast<std::int64_t>(e) - s;
        std::vector<UniChar> tampon(Taille(n + 1), 0);
        maConnexion->DonneTexteSelectionnay(tampon.data(), s, e);
        return Garde(tampon, n);
    } catch (...) {
        return UniChaine();
    }
}

UniChaine InterfaceElvorinMozilla::DonneRetourDeCharriot()
{
    if (!maConnexion) return UniChaine();
    try {
        return maConnexion->DonneRetourDeCharriot();
    } catch (...) {
        return UniChaine();
    }
}

UniChaine InterfaceElvorinMozilla::DonneTitreDoc()
{
    if (!maConnexion) return UniChaine();
    UniChar tampon[texoproto::kTailleNom];
    std::int32_t longueur = 0;
    maConnexion->DonneTitreDoc(tampon, longueur);
    return UniChaine(tampon, longueur);
}

void InterfaceElvorinMozilla::InitPourCorrecteur()
{
    if (maConnexion) maConnexion->InitPourCorrecteur();
}

void InterfaceElvorinMozilla::InitPourOutils()
{
    if (maConnexion) maConnexion->InitPourOutils();
}

bool InterfaceElvorinMozilla::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    if (!maConnexion) return false;
    // The range's units, padded when the text is shorter than the range.
    std::u16string unites(texte.Vue());
    const std::int64_t n = static_cast<std::int64_t>(fin) - debut;
    // Only a pointer and the bounds are passed, so fin - debut units must be readable behind it.
    // For [20, 25) and a text of 3 units, two 0 units are added; a longer text is not cut.
    if (n > 0 && static_cast<std::int64_t>(unites.size()) < n) unites.resize(static_cast<std::size_t>(n), 0);
    return maConnexion->PeutCorriger(debut, fin, unites.data());
}

bool InterfaceElvorinMozilla::PermetsRetourDeCharriot()
{
    if (!maConnexion) return false;
    try {
        return maConnexion->PermetsRetourDeCharriot();
    } catch (...) {
        return false;
    }
}

void InterfaceElvorinMozilla::RemplaceMot(const UniChaine& mot)
{
    if (!maConnexion) return;
    const std::u16string_view v = mot.Vue();
    // The length goes with the pointer, since a view carries no terminating 0 of its own.
    maConnexion->RemplaceMot(v.data(), static_cast<std::int32_t>(v.size()));
}

void InterfaceElvorinMozilla::RetourneAuTexteur()
{
    if (!maConnexion) return;
    try {
        maConnexion->RetourneAuTexteur();
    } catch (...) {
    }
}

void InterfaceElvorinMozilla::RompsLienCorrecteur()
{
    if (maConnexion) maConnexion->RompsLienCorrecteur();
}

void InterfaceElvorinMozilla::RompsLienTexteur()
{
    if (maConnexion) maConnexion->RompsLienTexteur();
}

void InterfaceElvorinMozilla::SelectionneApresRemplace(std::int32_t longueur)
{
    if (maConnexion) maConnexion->SelectionneApresRemplace(longueur);
}

void InterfaceElvorinMozilla::SelectionneIntervalle(std::int32_t debut, std::int32_t fin)
{
    if (maConnexion) maConnexion->SelectionneIntervalle(debut, fin);
}

void InterfaceElvorinMozilla::SynchronisePositions()
{
    if (maConnexion) maConnexion->SynchronisePositions();
}
