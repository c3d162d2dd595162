/*
 * Writes a window or view tree as text, depth first, each object before its children. Views
 * recurse with a growing depth; a child window is dumped as if it were a root, then shifted right
 * under its parent. Both kinds share one line writer, which keeps their format the same.
 */
#include "platform/ui/DumpArbre.h"

#include "platform/ui/Fenetre.h"
#include "platform/ui/NombreSVG.h"

namespace plat::ui {

namespace {

void Ligne(std::string& s, int profondeur, const std::string& role, const std::string& id, const std::string& titre,
           const std::string& valeur, bool actif, const Rect& r)
{
    s.append(static_cast<size_t>(profondeur) * 2, ' ');
    s += role;
    s += " id=\"";
    s += id;
    s += "\" titre=\"";
    s += titre;
    s += "\" valeur=\"";
    s += valeur;
    s += actif ? "\" actif " : "\" inactif ";
    s += NombreSVG(r.x);
    s += ',';
    s += NombreSVG(r.y);
    s += ',';
    s += NombreSVG(r.largeur);
    s += ',';
    s += NombreSVG(r.hauteur);
    s += '\n';
}

void Ajoute(std::string& s, const Vue& v, int profondeur)
{
    Ligne(s, profondeur, v.EstCachee() ? v.Role() + "(cachee)" : v.Role(), v.Identifiant(), v.TitreArbre(),
          v.ValeurArbre(), v.ActifArbre(), v.Cadre());
    for (const auto& sv : v.SousVues()) Ajoute(s, *sv, profondeur + 1);
}

}  // namespace

std::string DumpArbre(const Vue& vue, int profondeur)
{
    std::string s;
    Ajoute(s, vue, profondeur);
    return s;
}

std::string DumpArbre(const Fenetre& fenetre)
{
    std::string s;
    s.reserve(1024);
    Ligne(s, 0, fenetre.Role(), fenetre.Identifiant(), fenetre.Titre(), fenetre.EstVisible() ? "visible" : "", true,
          fenetre.Cadre());
    Ajoute(s, fenetre.VueContenu(), 1);
    for (const Fenetre* e : fenetre.Enfants()) {
        std::string sous = DumpArbre(*e);
        size_t debut = 0;
        // The dump ends with a newline, so each search finds one and fin + 1 starts the next line.
        // Two spaces are added at each level of windows: a grandchild, shifted once in its
        // parent's dump, ends up with four.
        while (debut < sous.size()) {
            size_t fin = sous.find('\n', debut);
            s += "  ";
            s.append(sous, debut, fin - debut + 1);
            debut = fin + 1;
        }
    }
    return s;
}

}  // namespace plat::ui
