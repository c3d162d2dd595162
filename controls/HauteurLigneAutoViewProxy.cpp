/*
 * Computes row heights from wrapped text and stretches an enclosing view to fit the rows. The
 * table calls back for each height; the answer comes from a cache of measured texts, or is the
 * table's fixed height when there is nothing to measure. When values change, the table is first
 * told that its heights are out of date, then the enclosing view is resized from the new row
 * rectangles.
 */
#include "controls/HauteurLigneAutoViewProxy.h"

#include "controls/QCHauteurLigneAutoTableColumn.h"
#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/VueDefilement.h"

using namespace plat::ui;

HauteurLigneAutoViewProxy::HauteurLigneAutoViewProxy(VueTable& table, QCHauteurLigneAutoTableColumn* colonne)
    : maTable(table), colonne_(colonne)
{}

void HauteurLigneAutoViewProxy::awakeFromNib()
{
    auto* arbre = dynamic_cast<VueArborescente*>(&maTable);
    // The callback captures this object, so the proxy must live as long as the table may ask for
    // heights.
    maTable.MetsHauteurDeLigne([this, arbre](long ligne) {
        return arbre ? heightOfRowByItem(arbre->ItemDeLigne(ligne), -1) : heightOfRowByItem(nullptr, ligne);
    });
    if (colonne_) colonne_->setProxy(this);
}

double HauteurLigneAutoViewProxy::heightOfRowByItem(VueArborescente::Item item, long)
{
    const double fixe = maTable.HauteurLigne();
    if (!ajusteAutoHauteurLigne || !colonne_) return fixe;
    auto* arbre = dynamic_cast<VueArborescente*>(&maTable);
    // A table view's rows have no item: their value is nil.
    if (!arbre || !item) return fixe;
    const std::optional<std::string> v = colonne_->valeur(item);
    if (!v || v->empty()) return fixe;
    const double largeur = colonne_->width();
    // The cache holds heights for one column width at a time, and a new width empties it. The
    // exact comparison works because the stored width is a plain copy of an earlier one.
    if (largeur == largeurDansCache) {
        auto it = cacheHauteurLigne.find(*v);
        if (it != cacheHauteurLigne.end()) return it->second;
    } else {
        cacheHauteurLigne.clear();
        largeurDansCache = largeur;
    }
    const long ligne = arbre->LigneDItem(item);
    // The text has less room the deeper its row: a row at level 2 loses three indentation steps
    // and 4 points of the column's width.
    const double indentation = (arbre->NiveauDeLigne(ligne) + 1) * VueArborescente::kIndentation + 4;
    const double h = _hauteurLignePourAttributedString(*v, colonne_->font(), largeur - indentation);
    cacheHauteurLigne[*v] = h;
    return h;
}

double HauteurLigneAutoViewProxy::_hauteurLignePourAttributedString(const std::string& texte, const Police& police,
                                                                    double largeur)
{
    // Cache hits do not pass here, so the counter tells real measurements only.
    ++nbMesures_;
    // A width of nothing still lays the text out one word a line.
    return GeometrieTexte::Installee().TailleTexte(texte, police, largeur > 0 ? largeur : 1).hauteur;
}

void HauteurLigneAutoViewProxy::ajusteHauteurAuContenu()
{
    if (!vueEnglobante) return;
    Rect rangees{};
    if (maTable.NombreLignes() > 0) {
        const Rect premiere = maTable.RectDeLigne(0);
        const Rect derniere = maTable.RectDeLigne(maTable.NombreLignes() - 1);
        // Measured from the top of the first row to the bottom of the last, so any space between
        // rows counts.
        rangees = Rect{premiere.x, premiere.y, premiere.largeur, derniere.y + derniere.hauteur - premiere.y};
    }
    // The part of the table shown: its scroll view's clip, else its parent.
    VueDefilement* defilement = VueDefilement::Englobante(maTable);
    double visible = 0;
    if (defilement)
        visible = defilement->TailleClip().hauteur;
    else if (Vue* parent = maTable.SuperVue())
        visible = parent->Limites().hauteur;
    // Rows 180 high in a visible part of 100 give 80 to add; a negative difference shrinks the
    // view, and without rows it is minus the visible height.
    const double difference = rangees.hauteur - visible;
    const Rect f = vueEnglobante->Cadre();
    vueEnglobante->MetsCadre(Rect{f.x, f.y, f.largeur, f.hauteur + difference});
    // The table's scroll view is sized with the panel (its autoresizing), so
    // that the rows are shown whole and a second call changes nothing.
    if (defilement && defilement != vueEnglobante) {
        const Rect d = defilement->Cadre();
        defilement->MetsCadre(Rect{d.x, d.y, d.largeur, d.hauteur + difference});
    }
}

void HauteurLigneAutoViewProxy::reloadData()
{
    // This must come before the resize, which reads the row rectangles.
    if (ajusteAutoHauteurLigne) maTable.NoteHauteursLignesChangees();
    ajusteHauteurAuContenu();
}

void HauteurLigneAutoViewProxy::valeursChangees()
{
    // While the owner has flagged a reload, single value changes are ignored, which spares a
    // resize for each.
    if (estEnReloadData) return;
    if (ajusteAutoHauteurLigne) maTable.NoteHauteursLignesChangees();
    ajusteHauteurAuContenu();
}
