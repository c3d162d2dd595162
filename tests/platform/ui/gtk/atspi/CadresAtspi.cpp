// Prints the frames of every application on the accessibility bus, one
// "application<TAB>frame name" line each; with "--boutons", also the push
// buttons, check boxes, labels and text views under each frame, one
// "role<TAB>name" line each ("bouton", "case", "etiquette", "texte"), and
// the cells of tables and outlines ("cellule": the name of the widget
// that draws a table cell, the one without children under it); exit 1
// when the bus is not reached. With "--presse FRAME BUTTON", presses (its
// first action, as a screen reader's user does) the push button named
// BUTTON in the first frame whose name begins with FRAME, and prints
// nothing; exit 2 when there is no such button or it has no action. With
// "--presse NAME", presses through its accessible action ("click") the
// first push button so named in a frame of the program that started this
// one, and prints "presse<TAB>NAME" once done; exit 2 when no button was
// pressed.

#include <atspi/atspi.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* Genre(AtspiRole role)
{
    switch (role) {
        case ATSPI_ROLE_PUSH_BUTTON: return "bouton";
        case ATSPI_ROLE_CHECK_BOX: return "case";
        case ATSPI_ROLE_LABEL: return "etiquette";
        case ATSPI_ROLE_TEXT: return "texte";
        default: return nullptr;
    }
}

// The accessible's "click" action done; false when it has none or it
// failed.
bool Presse(AtspiAccessible* a)
{
    AtspiAction* action = atspi_accessible_get_action_iface(a);
    if (action == nullptr) return false;
    bool fait = false;
    const gint n = atspi_action_get_n_actions(action, nullptr);
    for (gint i = 0; i < n && !fait; ++i) {
        gchar* nom = atspi_action_get_action_name(action, i, nullptr);
        if (nom != nullptr && std::strcmp(nom, "click") == 0) fait = atspi_action_do_action(action, i, nullptr);
        g_free(nom);
    }
    g_object_unref(action);
    return fait;
}

// Lists the descendants (`presse` null), or presses the first push button
// named `presse`; true once pressed.
bool ParcoursDescendants(AtspiAccessible* a, int profondeur, const char* presse, bool dansCellule = false)
{
    if (profondeur > 30) return false;
    const gint n = atspi_accessible_get_child_count(a, nullptr);
    for (gint i = 0; i < n; ++i) {
        AtspiAccessible* e = atspi_accessible_get_child_at_index(a, i, nullptr);
        if (e == nullptr) continue;
        const AtspiRole role = atspi_accessible_get_role(e, nullptr);
        bool fait = false;
        const char* genre = Genre(role);
        if (genre == nullptr && dansCellule && atspi_accessible_get_child_count(e, nullptr) == 0) genre = "cellule";
        if (genre != nullptr) {
            gchar* nom = atspi_accessible_get_name(e, nullptr);
            const std::string texte = nom != nullptr ? nom : "";
            g_free(nom);
            if (presse == nullptr)
                std::printf("%s\t%s\n", genre, texte.c_str());
            else if (role == ATSPI_ROLE_PUSH_BUTTON && texte == presse)
                fait = Presse(e);
        }
        if (!fait) fait = ParcoursDescendants(e, profondeur + 1, presse, dansCellule || role == ATSPI_ROLE_TABLE_CELL);
        g_object_unref(e);
        if (fait) return true;
    }
    return false;
}

// The push button of that name under `a`, with a reference, or null.
AtspiAccessible* TrouveBouton(AtspiAccessible* a, const char* nomBouton, int profondeur)
{
    if (profondeur > 30) return nullptr;
    const gint n = atspi_accessible_get_child_count(a, nullptr);
    for (gint i = 0; i < n; ++i) {
        AtspiAccessible* e = atspi_accessible_get_child_at_index(a, i, nullptr);
        if (e == nullptr) continue;
        if (atspi_accessible_get_role(e, nullptr) == ATSPI_ROLE_PUSH_BUTTON) {
            gchar* nom = atspi_accessible_get_name(e, nullptr);
            const bool egal = nom != nullptr && std::strcmp(nom, nomBouton) == 0;
            g_free(nom);
            if (egal) return e;
        }
        AtspiAccessible* trouve = TrouveBouton(e, nomBouton, profondeur + 1);
        g_object_unref(e);
        if (trouve != nullptr) return trouve;
    }
    return nullptr;
}

int Presse(AtspiAccessible* bureau, const char* debutCadre, const char* nomBouton)
{
    const gint n = atspi_accessible_get_child_count(bureau, nullptr);
    int code = 2;
    for (gint i = 0; i < n && code != 0; ++i) {
        AtspiAccessible* appli = atspi_accessible_get_child_at_index(bureau, i, nullptr);
        if (appli == nullptr) continue;
        const gint m = atspi_accessible_get_child_count(appli, nullptr);
        for (gint j = 0; j < m && code != 0; ++j) {
            AtspiAccessible* cadre = atspi_accessible_get_child_at_index(appli, j, nullptr);
            if (cadre == nullptr) continue;
            gchar* nom = atspi_accessible_get_name(cadre, nullptr);
            const bool voulu = atspi_accessible_get_role(cadre, nullptr) == ATSPI_ROLE_FRAME && nom != nullptr &&
                               std::strncmp(nom, debutCadre, std::strlen(debutCadre)) == 0;
            g_free(nom);
            if (voulu) {
                if (AtspiAccessible* bouton = TrouveBouton(cadre, nomBouton, 0)) {
                    AtspiAction* action = atspi_accessible_get_action_iface(bouton);
                    if (action != nullptr && atspi_action_do_action(action, 0, nullptr)) code = 0;
                    if (action != nullptr) g_object_unref(action);
                    g_object_unref(bouton);
                }
            }
            g_object_unref(cadre);
        }
        g_object_unref(appli);
    }
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--presse") == 0) {
        if (atspi_init() > 1) return 1;
        AtspiAccessible* bureau = atspi_get_desktop(0);
        if (bureau == nullptr) return 1;
        const int code = Presse(bureau, argv[2], argv[3]);
        g_object_unref(bureau);
        return code;
    }
    const bool boutons = argc > 1 && std::strcmp(argv[1], "--boutons") == 0;
    const char* presse = argc > 2 && std::strcmp(argv[1], "--presse") == 0 ? argv[2] : nullptr;
    if (atspi_init() > 1) return 1;
    AtspiAccessible* bureau = atspi_get_desktop(0);
    if (bureau == nullptr) return 1;
    bool presseFait = false;
    const gint n = atspi_accessible_get_child_count(bureau, nullptr);
    for (gint i = 0; i < n && !presseFait; ++i) {
        AtspiAccessible* appli = atspi_accessible_get_child_at_index(bureau, i, nullptr);
        if (appli == nullptr) continue;
        gchar* nomAppli = atspi_accessible_get_name(appli, nullptr);
        const bool duParent = atspi_accessible_get_process_id(appli, nullptr) == static_cast<guint>(getppid());
        const gint m = atspi_accessible_get_child_count(appli, nullptr);
        for (gint j = 0; j < m && !presseFait; ++j) {
            AtspiAccessible* cadre = atspi_accessible_get_child_at_index(appli, j, nullptr);
            if (cadre == nullptr) continue;
            if (atspi_accessible_get_role(cadre, nullptr) == ATSPI_ROLE_FRAME) {
                gchar* nom = atspi_accessible_get_name(cadre, nullptr);
                std::printf("%s\t%s\n", nomAppli != nullptr ? nomAppli : "", nom != nullptr ? nom : "");
                g_free(nom);
                if (boutons) ParcoursDescendants(cadre, 0, nullptr);
                if (presse != nullptr && duParent) presseFait = ParcoursDescendants(cadre, 0, presse);
            }
            g_object_unref(cadre);
        }
        g_free(nomAppli);
        g_object_unref(appli);
    }
    g_object_unref(bureau);
    if (presse == nullptr) return 0;
    if (presseFait) std::printf("presse\t%s\n", presse);
    return presseFait ? 0 : 2;
}
