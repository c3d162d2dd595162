// Prints the frames of every application on the accessibility bus, one
// "application<TAB>frame name" line each; with "--boutons", also the push
// buttons and text views under each frame, one "role<TAB>name" line each;
// exit 1 when the bus is not reached. With "--presse FRAME BUTTON", presses
// (its first action, as a screen reader's user does) the push button named
// BUTTON in the first frame whose name begins with FRAME, and prints
// nothing; exit 2 when there is no such button or it has no action.

#include <atspi/atspi.h>

#include <cstdio>
#include <cstring>

namespace {

void ListeDescendants(AtspiAccessible* a, int profondeur)
{
    if (profondeur > 30) return;
    const gint n = atspi_accessible_get_child_count(a, nullptr);
    for (gint i = 0; i < n; ++i) {
        AtspiAccessible* e = atspi_accessible_get_child_at_index(a, i, nullptr);
        if (e == nullptr) continue;
        const AtspiRole role = atspi_accessible_get_role(e, nullptr);
        const char* genre = role == ATSPI_ROLE_PUSH_BUTTON ? "bouton" : role == ATSPI_ROLE_TEXT ? "texte" : nullptr;
        if (genre != nullptr) {
            gchar* nom = atspi_accessible_get_name(e, nullptr);
            std::printf("%s\t%s\n", genre, nom != nullptr ? nom : "");
            g_free(nom);
        }
        ListeDescendants(e, profondeur + 1);
        g_object_unref(e);
    }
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
    if (atspi_init() > 1) return 1;
    AtspiAccessible* bureau = atspi_get_desktop(0);
    if (bureau == nullptr) return 1;
    const gint n = atspi_accessible_get_child_count(bureau, nullptr);
    for (gint i = 0; i < n; ++i) {
        AtspiAccessible* appli = atspi_accessible_get_child_at_index(bureau, i, nullptr);
        if (appli == nullptr) continue;
        gchar* nomAppli = atspi_accessible_get_name(appli, nullptr);
        const gint m = atspi_accessible_get_child_count(appli, nullptr);
        for (gint j = 0; j < m; ++j) {
            AtspiAccessible* cadre = atspi_accessible_get_child_at_index(appli, j, nullptr);
            if (cadre == nullptr) continue;
            if (atspi_accessible_get_role(cadre, nullptr) == ATSPI_ROLE_FRAME) {
                gchar* nom = atspi_accessible_get_name(cadre, nullptr);
                std::printf("%s\t%s\n", nomAppli != nullptr ? nomAppli : "", nom != nullptr ? nom : "");
                g_free(nom);
                if (boutons) ListeDescendants(cadre, 0);
            }
            g_object_unref(cadre);
        }
        g_free(nomAppli);
        g_object_unref(appli);
    }
    g_object_unref(bureau);
    return 0;
}
