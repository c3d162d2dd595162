/*
 * Answers the protocol's operations by forwarding them to the one texteur it owns, turning the
 * texteur's buffers into strings or copying them into the reply. Nearly every operation reaches
 * the texteur through Obj, which throws once it is gone. The texteur goes at shutdown, at
 * destruction, or after RompsLienTexteur for a spreadsheet.
 */
#include "hostplugins/bureautique/TexoOoInterface.h"

#include <algorithm>
#include <stdexcept>

#include "hostplugins/bureautique/TexteurOpenOffice2_Calc.h"

TexoOoInterface::TexoOoInterface(std::unique_ptr<InterfaceTexteurOpenOffice2> texteur) : monObj(std::move(texteur)) {}

TexoOoInterface::~TexoOoInterface()
{
    // No message may reach the texteur while it is destroyed.
    Ferme();
    __shutdown();
}

// May be called more than once: the destructor calls it again, and resetting an empty pointer does
// nothing.
void TexoOoInterface::__shutdown()
{
    monObj.reset();
}

// Tests monObj itself instead of calling Obj, as a missing texteur is no error here.
void TexoOoInterface::ConnexionPerdue()
{
    try {
        if (monObj) monObj->Suspends();
    } catch (...) {
        // A document gone: nothing to give back.
    }
}

InterfaceTexteurOpenOffice2& TexoOoInterface::Obj()
{
    if (!monObj) throw std::logic_error("plus de texteur");
    return *monObj;
}

// Takes over a buffer the texteur allocated: the text is copied first, then the buffer goes back
// through LibereTampon and must not be used again. A null buffer gives an empty string, not an
// absent one, and a negative length counts as 0.
std::optional<std::u16string> TexoOoInterface::Chaine(UniChar* tampon, std::int32_t longueur)
{
    if (tampon == nullptr) return std::u16string();
    std::u16string s(reinterpret_cast<const char16_t*>(tampon), static_cast<std::size_t>(std::max(longueur, 0)));
    Obj().LibereTampon(tampon);
    return s;
}

void TexoOoInterface::InitPourCorrecteur()
{
    Obj().InitPourCorrecteur();
}

void TexoOoInterface::InitPourOutils()
{
    Obj().InitPourOutils();
}

void TexoOoInterface::ITexteur()
{
    Obj().ReinitialiseTexteur(0);
}

bool TexoOoInterface::SynchronisePositions()
{
    return Obj().SynchronisePositions();
}

// Reads the value the texteur holds at this moment; no synchronisation is started here, nor in the
// two selection getters below.
std::int32_t TexoOoInterface::DonneFinDoc()
{
    return Obj().maFinDoc;
}

std::int32_t TexoOoInterface::DonneDebutSelDsTexte()
{
    return Obj().monDebutSelection;
}

std::int32_t TexoOoInterface::DonneFinSelDsTexte()
{
    return Obj().maFinSelection;
}

std::int32_t TexoOoInterface::DonnePosFinBoite(std::int32_t position)
{
    return Obj().DonnePosFinBoite(position);
}

std::int32_t TexoOoInterface::TailleBlocDeTexte()
{
    return Obj().TailleBlocDeTexte();
}

std::int32_t TexoOoInterface::DonneIdDocument()
{
    return Obj().DonneIdDocument();
}

// The caller's tampon must have room for fin − debut units. No terminator is written: for 10 to 15
// and a block "abc", three units are copied and the last two of tampon stay as they were. An empty
// or reversed range copies nothing and still answers true when the texteur gave a block.
bool TexoOoInterface::DonneBloc(std::int32_t debut, std::int32_t fin, UniChar* tampon)
{
    UniChar* bloc = Obj().DonneBloc(debut, fin);
    if (bloc == nullptr) return false;
    // The texteur's buffer ends at its NUL; the reply holds at most
    // fin − debut units of it.
    const std::int32_t n = fin - debut;
    std::int32_t i = 0;
    for (; i < n && bloc[i] != 0; ++i) tampon[i] = bloc[i];
    Obj().LibereTampon(bloc);
    return true;
}

bool TexoOoInterface::DonneTexteSelectionnay(std::int32_t, std::int32_t, UniChar*)
{
    return false;
}

std::optional<std::u16string> TexoOoInterface::DonneSelection()
{
    const UniChaine selection = Obj().DonneSelection();
    return std::u16string(selection.Vue());
}

std::optional<std::u16string> TexoOoInterface::DonneTitreDoc()
{
    std::int32_t longueur = 0;
    UniChar* titre = Obj().DonneTitreDoc(longueur);
    return Chaine(titre, longueur);
}

std::optional<std::u16string> TexoOoInterface::DonneRetourDeCharriot()
{
    std::int32_t longueur = 0;
    UniChar* fin = Obj().DonneRetourDeCharriot(longueur);
    return Chaine(fin, longueur);
}

// Answers an absent string, which differs from the empty one Chaine gives for a null buffer, and
// does so without needing a texteur.
std::optional<std::u16string> TexoOoInterface::DonneTexteDuCourriel(const UniChar*)
{
    return std::nullopt;
}

bool TexoOoInterface::PermetsRetourDeCharriot()
{
    return Obj().PermetsRetourDeCharriot();
}

bool TexoOoInterface::PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChar* texte)
{
    return Obj().PeutCorriger(debut, fin, texte);
}

void TexoOoInterface::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, std::int32_t delta, const UniChar* texte)
{
    Obj().CorrigeDansTexteur(debut, fin, delta, texte, 0);
}

void TexoOoInterface::RemplaceMot(const UniChar* mot)
{
    Obj().RemplaceMot(mot);
}

void TexoOoInterface::SelectionneIntervalle(std::int32_t debut, std::int32_t fin)
{
    Obj().SelectionneIntervalle(debut, fin);
}

void TexoOoInterface::SelectionneApresRemplace(std::int32_t position)
{
    Obj().SelectionneApresRemplace(position);
}

void TexoOoInterface::RetourneAuTexteur()
{
    Obj().RetourneAuTexteur();
}

void TexoOoInterface::Suspends()
{
    Obj().Suspends();
}

bool TexoOoInterface::DocEstMort()
{
    return Obj().DocEstMort();
}

// The texteur must still exist while it breaks its link, so its kind is tested only afterwards.
// Other kinds stay owned and go on answering; after a spreadsheet's, a second call throws from
// Obj.
void TexoOoInterface::RompsLienTexteur()
{
    Obj().RompsLienTexteur();
    // The spreadsheet's texteur has ended itself: nothing reaches it again.
    if (dynamic_cast<TexteurOpenOffice2_Calc*>(monObj.get()) != nullptr) monObj.reset();
}

// Does nothing and does not go through Obj, so it completes normally even when the texteur is
// gone.
void TexoOoInterface::RompsLienCorrecteur() {}
