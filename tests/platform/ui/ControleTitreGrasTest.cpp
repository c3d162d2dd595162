// A control's title in bold: drawn and measured in the bold font, plain
// by default, a change redrawn.
#include <gtest/gtest.h>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Controle.h"

using plat::ui::ContexteDessin;
using plat::ui::Controle;
using plat::ui::ElementAffichage;
using plat::ui::GenreControle;
using plat::ui::Rect;

namespace {

// The font of the title's text in the control's drawing; -1 when none
// was drawn, 1 bold, 0 plain.
int TitreGras(Controle& c)
{
    ContexteDessin ctx;
    c.Dessine(ctx, c.Limites());
    for (const ElementAffichage& e : ctx.Liste())
        if (e.texte == c.Titre()) return e.police.gras ? 1 : 0;
    return -1;
}

}  // namespace

TEST(ControleTitreGras, ATitleIsPlainUnlessMadeBold)
{
    for (GenreControle genre : {GenreControle::Bouton, GenreControle::Etiquette, GenreControle::Case}) {
        Controle c(genre, Rect{0, 0, 120, 24});
        c.MetsTitre("Fermer");
        EXPECT_FALSE(c.TitreGras());
        EXPECT_EQ(TitreGras(c), 0);
        const double plain = c.TailleTitre().largeur;
        c.MetsTitreGras(true);
        EXPECT_TRUE(c.TitreGras());
        EXPECT_EQ(TitreGras(c), 1);
        EXPECT_GE(c.TailleTitre().largeur, plain) << "measured in the bold font";
        c.MetsTitreGras(false);
        EXPECT_EQ(TitreGras(c), 0);
    }
}
