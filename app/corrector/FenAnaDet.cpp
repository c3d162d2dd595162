/*
 * Forwards the corrector's calls to the window controller it owns, testing for a null window each
 * time so that callers need not. Text is converted from Mac Roman to UTF-8 on the way. The window
 * is shown on construction, receives its controller later through AssocieControleur, and is closed
 * on destruction.
 */
#include "app/corrector/FenAnaDet.h"

#include <memory>
#include <string>

#include "app/corrector/FenetreAnaDet.h"
#include "base/styled/oSTstream.h"
#include "base/text/UniChaine.h"

namespace {

// A Mac Roman C string as UTF-8 (empty for null).
std::string DeMacRoman(const char* texte)
{
    if (!texte) return {};
    // The returned string is built while the temporary UniChaine still exists, so nothing points
    // into it afterwards.
    return UniChaine(texte, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

}  // namespace

FenAnaDet::FenAnaDet(std::unique_ptr<FenetreAnaDet> fenetre) : maFenetre(std::move(fenetre))
{
    if (!maFenetre) return;
    maFenetre->montre();
    maFenetre->setCtrlCorr(nullptr);
}

FenAnaDet::~FenAnaDet()
{
    // The window is closed explicitly first; the unique_ptr destroys its controller only after
    // this body.
    if (maFenetre) maFenetre->ferme();
}

void FenAnaDet::AssocieControleur(ControleurAnaDet* ctrl)
{
    if (maFenetre) maFenetre->setCtrlCorr(ctrl);
}

void FenAnaDet::AfficheResultats(oSTstream& flux, bool impression)
{
    if (!maFenetre) return;
    // The HTML comes as an array that the caller must free; the unique_ptr does so once the
    // converted copy has been passed on.
    std::unique_ptr<char[]> html(flux.CreeTexteHTML());
    maFenetre->afficheResultatsImpression(DeMacRoman(html.get()), impression);
}

void FenAnaDet::AfficheStatistiques(const char* mots, const char* erreurs, const char* alertes, const char* ambiguites,
                                    bool impression)
{
    // When printing, the figures already shown are left as they are.
    if (!maFenetre || impression) return;
    maFenetre->afficheNbMotNbErreursNbAlertesNbAmbiguites(DeMacRoman(mots), DeMacRoman(erreurs), DeMacRoman(alertes),
                                                          DeMacRoman(ambiguites));
}

void FenAnaDet::AfficheNoEtNbDAnalyses(std::int16_t no, std::int16_t nb)
{
    if (maFenetre) maFenetre->afficheNoEtNbDAnalyses(no, nb);
}

void FenAnaDet::SelectionneRangees(long premiere, long nb)
{
    if (maFenetre) maFenetre->selectionneRangeesNb(premiere, nb);
}

void FenAnaDet::EnleveSelection()
{
    if (maFenetre) maFenetre->enleveSelection();
}

void FenAnaDet::Montre()
{
    if (maFenetre) maFenetre->montre();
}

void FenAnaDet::Cache()
{
    if (maFenetre) maFenetre->cache();
}

bool FenAnaDet::EstVisible() const
{
    return maFenetre && maFenetre->estVisible();
}

void FenAnaDet::ActiveImpression()
{
    if (maFenetre) maFenetre->setEtatDeLImpression(true);
}

void FenAnaDet::DesactiveImpression()
{
    if (maFenetre) maFenetre->setEtatDeLImpression(false);
}

void FenAnaDet::ImprimeArbreCourant()
{
    if (maFenetre) maFenetre->printArbreCourant();
}
