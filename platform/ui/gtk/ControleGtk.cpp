/*
 * Shows controls of the model as GTK widgets and carries changes both ways. The constructor builds
 * the widget for one kind, connects its signals, fills it through Synchronise and registers it
 * with PairGtk. What a person does arrives in the static handlers, which hand it to controle_ or
 * to nature_, the same object seen through another interface, and then have the widget follow
 * whatever the model made of it. Synchronise raises miroir_ while it writes, and the handlers of
 * value, text and choice changes return at once when they see it, so the model's own changes do
 * not come back as the person's.
 */
#include "platform/ui/gtk/ControleGtk.h"

#include <cmath>

#include <map>
#include <memory>

#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/ChampCombine.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ControleSegmente.h"
#include "platform/ui/NatureControle.h"
#include "platform/ui/gtk/FeuilleStyle.h"
#include "platform/ui/gtk/MenuGtk.h"
#include "platform/ui/gtk/PairGtk.h"
#include "platform/ui/gtk/RegistreNatifs.h"
#include "platform/ui/gtk/ToucheGtk.h"

namespace plat::ui::gtk {

namespace {

using Registre = RegistreNatifs<ControleGtk>;

// The model's positions are UTF-16 units, the entry's characters.
std::size_t UnitesDeCaracteres(const char* texte, int caracteres)
{
    // A character above U+FFFF counts as two units: in "a", U+1F600, "b", two characters make
    // three units. A count past the end stops at the end.
    std::size_t unites = 0;
    const char* p = texte;
    for (int i = 0; i < caracteres && *p != '\0'; ++i, p = g_utf8_next_char(p))
        unites += g_utf8_get_char(p) > 0xFFFF ? 2 : 1;
    return unites;
}

int CaracteresDUnites(const char* texte, std::size_t unites)
{
    // The inverse of UnitesDeCaracteres. A position inside a surrogate pair goes to the end of its
    // character: in "a", U+1F600, "b", 2 units give 2 characters, as 3 units do.
    int caracteres = 0;
    std::size_t n = 0;
    for (const char* p = texte; *p != '\0' && n < unites; p = g_utf8_next_char(p), ++caracteres)
        n += g_utf8_get_char(p) > 0xFFFF ? 2 : 1;
    return caracteres;
}

// The command of a search field's key; null for a key the entry keeps.
const char* CommandeDeTouche(guint touche)
{
    switch (touche) {
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter: return "insertNewline:";
        case GDK_KEY_Down:
        case GDK_KEY_KP_Down: return "moveDown:";
        case GDK_KEY_Up:
        case GDK_KEY_KP_Up: return "moveUp:";
        case GDK_KEY_BackSpace: return "deleteBackward:";
        default: return nullptr;
    }
}

// The model's small controls keep their frames: the toolkit's widgets are
// made as compact as they go.
void InstalleStyle()
{
    // One flag for the whole process, as every constructor comes through here.
    static bool ajoutee = false;
    AjouteFeuilleStyle(
        ajoutee,
        "checkbutton.elvorin { min-height: 0; padding: 0; font-size: 11px; }"
        " checkbutton.elvorin check, checkbutton.elvorin radio {"
        " min-width: 12px; min-height: 12px; margin: 0 4px 0 0; padding: 0; }"
        " spinbutton.elvorin, entry.elvorin { min-height: 0; font-size: 11px; }"
        " dropdown.elvorin > button { min-height: 0; padding: 0 2px; font-size: 11px; }"
        " box.elvorin > button, box.elvorin > menubutton > button { min-height: 0; padding: 0 4px; font-size: 11px; }"
        " box.elvorin > entry { min-height: 0; font-size: 11px; }");
}

}  // namespace

// Searches depth first, the view itself before its subviews, and stops at the first radio button,
// since any member of a GTK group is enough to join it. `sauf` keeps a button from being grouped
// with itself.
ControleGtk* ControleGtk::RadioSous(const Vue& vue, const ControleGtk* sauf)
{
    if (ControleGtk* c = De(vue); c != nullptr && c != sauf && c->sorte_ == Sorte::Radio) return c;
    for (const auto& v : vue.SousVues())
        if (ControleGtk* c = RadioSous(*v, sauf)) return c;
    return nullptr;
}

// Tests the particular classes first, then the declared nature, and the plain check box last.
// `sorte` is written only when the answer is true. The radio, slider, stepper, search and entry
// kinds come only from a NatureControle, which is why the code for them may use nature_ without a
// null test.
bool ControleGtk::SorteDe(const Vue& vue, Sorte& sorte)
{
    const auto* c = dynamic_cast<const Controle*>(&vue);
    if (c == nullptr) return false;
    if (dynamic_cast<const BoutonDeroulant*>(c) != nullptr) {
        sorte = Sorte::Deroulant;
        return true;
    }
    if (dynamic_cast<const ControleSegmente*>(c) != nullptr) {
        sorte = Sorte::Segmente;
        return true;
    }
    if (dynamic_cast<const ChampCombine*>(c) != nullptr) {
        sorte = Sorte::Combine;
        return true;
    }
    if (const auto* n = dynamic_cast<const NatureControle*>(c)) {
        switch (n->SorteNative()) {
            case NatureControle::Sorte::Radio: sorte = Sorte::Radio; return true;
            case NatureControle::Sorte::Curseur: sorte = Sorte::Curseur; return true;
            case NatureControle::Sorte::PasAPas: sorte = Sorte::PasAPas; return true;
            case NatureControle::Sorte::Recherche: sorte = Sorte::Recherche; return true;
            case NatureControle::Sorte::Saisie: sorte = Sorte::Saisie; return true;
        }
        // A nature outside the cases gets no widget, and does not go on to the check box test
        // below.
        return false;
    }
    if (c->Genre() != GenreControle::Case) return false;
    sorte = Sorte::Case;
    return true;
}

// `sorte` must be what SorteDe answers for this control: later code casts controle_ to the class
// of its kind without checking. nature_ stays null for a control that is no NatureControle.
ControleGtk::ControleGtk(Controle& controle, Sorte sorte)
    : controle_(controle), nature_(dynamic_cast<NatureControle*>(&controle)), sorte_(sorte)
{
    InstalleStyle();
    GtkWidget* w = nullptr;
    switch (sorte_) {
        case Sorte::Case:
        case Sorte::Radio: {
            w = gtk_check_button_new_with_label(controle_.Titre().c_str());
            g_signal_connect(w, "toggled", G_CALLBACK(&ControleGtk::Bascule), this);
            // The toolkit's box and title are the control's whole look, over
            // the window's own ground (a texture shows around them).
            controle_.MetsMontreeParUnWidget(true);
            if (sorte_ == Sorte::Radio) {
                // One group with the radio buttons around it: those of its
                // superview's superview (a matrix of choices and the matrix
                // of its all choice, side by side), else of its superview.
                const Vue* autour = controle_.SuperVue();
                if (autour != nullptr && autour->SuperVue() != nullptr) autour = autour->SuperVue();
                if (ControleGtk* autre = autour != nullptr ? RadioSous(*autour, this) : nullptr)
                    gtk_check_button_set_group(GTK_CHECK_BUTTON(w), GTK_CHECK_BUTTON(autre->Widget()));
            }
            break;
        }
        case Sorte::Curseur:
        case Sorte::PasAPas: {
            const double min = nature_->MinimumNatif();
            // GTK refuses to make a scale whose maximum is not above its minimum, so 5 to 5
            // becomes 5 to 6. Synchronise applies the same rule and must keep agreeing with this
            // one.
            const double max = nature_->MaximumNatif() > min ? nature_->MaximumNatif() : min + 1;
            // A step of zero or less becomes 1. The step, the tick marks and the wrapping are read
            // only while the widget is built; Synchronise follows the bounds and the value.
            const double pas = nature_->PasNatif() > 0 ? nature_->PasNatif() : 1;
            w = sorte_ == Sorte::Curseur ? gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, min, max, pas)
                                         : gtk_spin_button_new_with_range(min, max, pas);
            if (sorte_ == Sorte::Curseur) {
                gtk_scale_set_draw_value(GTK_SCALE(w), FALSE);
                // The model's tick marks, spread from one bound to the
                // other (one alone in the middle).
                const int n = nature_->GraduationsNatives();
                // Five marks from 0 to 10 stand at 0, 2.5, 5, 7.5 and 10. The case of one mark
                // also avoids dividing by n - 1 = 0.
                for (int i = 0; i < n; ++i)
                    gtk_scale_add_mark(GTK_SCALE(w), n == 1 ? (min + max) / 2 : min + i * (max - min) / (n - 1),
                                       GTK_POS_BOTTOM, nullptr);
                // A double click, as the model's control takes it once
                // the second press is released.
                // Counted here: the scale's own gesture claims the presses
                // and would stop a gesture of ours.
                GtkEventController* clic = gtk_event_controller_legacy_new();
                // In the capture phase the presses are seen before the scale's gesture gets them.
                // Evenement answers FALSE each time, so the scale still drags as usual.
                gtk_event_controller_set_propagation_phase(clic, GTK_PHASE_CAPTURE);
                g_signal_connect(clic, "event", G_CALLBACK(&ControleGtk::Evenement), this);
                gtk_widget_add_controller(w, clic);
            } else {
                gtk_spin_button_set_wrap(GTK_SPIN_BUTTON(w), nature_->BoucleNative());
            }
            g_signal_connect(w, "value-changed", G_CALLBACK(&ControleGtk::ValeurChangee), this);
            break;
        }
        case Sorte::Recherche:
        case Sorte::Saisie: {
            // Both widgets are GtkEditable, and the handlers read and write them through that
            // interface, so one set serves the two kinds.
            w = sorte_ == Sorte::Recherche ? gtk_search_entry_new() : gtk_entry_new();
            g_signal_connect(w, "activate", G_CALLBACK(&ControleGtk::Active), this);
            // The person's editing goes to the model as it happens: the
            // text at each change ("changed", not the delayed
            // "search-changed"), the field's command keys ahead of the
            // entry's own handling, the end of the editing when the keys go
            // elsewhere.
            g_signal_connect(w, "changed", G_CALLBACK(&ControleGtk::TexteEdite), this);
            GtkEventController* touches = gtk_event_controller_key_new();
            gtk_event_controller_set_propagation_phase(touches, GTK_PHASE_CAPTURE);
            g_signal_connect(touches, "key-pressed", G_CALLBACK(&ControleGtk::ToucheChamp), this);
            gtk_widget_add_controller(w, touches);
            GtkEventController* focus = gtk_event_controller_focus_new();
            g_signal_connect(focus, "leave", G_CALLBACK(&ControleGtk::FinEdition), this);
            gtk_widget_add_controller(w, focus);
            GtkGesture* contexte = gtk_gesture_click_new();
            gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(contexte), GDK_BUTTON_SECONDARY);
            gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(contexte), GTK_PHASE_CAPTURE);
            g_signal_connect(contexte, "pressed", G_CALLBACK(&ControleGtk::ClicContextuel), this);
            gtk_widget_add_controller(w, GTK_EVENT_CONTROLLER(contexte));
            // These signals belong to the controllers and not to the widget, so the destructor
            // needs the pointers to disconnect them. The widget owns the controllers once they are
            // added.
            controleurs_ = {touches, focus, GTK_EVENT_CONTROLLER(contexte)};
            break;
        }
        case Sorte::Deroulant:
            // The drop-down takes over the reference to this empty list. The titles come with the
            // first Synchronise.
            w = gtk_drop_down_new(G_LIST_MODEL(gtk_string_list_new(nullptr)), nullptr);
            // The person's choice of an item is the pop-up's own.
            g_signal_connect(w, "notify::selected", G_CALLBACK(+[](GtkDropDown* d, GParamSpec*, gpointer moi) {
                                 auto* c = static_cast<ControleGtk*>(moi);
                                 if (c->miroir_) return;
                                 const guint i = gtk_drop_down_get_selected(d);
                                 // An invalid position means that nothing is selected, which is no
                                 // choice to pass on.
                                 if (i != GTK_INVALID_LIST_POSITION)
                                     static_cast<BoutonDeroulant&>(c->controle_).ChoisisElement(static_cast<int>(i));
                                 c->Synchronise();
                                 SynchroniseBientot();
                                 PairGtk::RedessineToutes();
                             }),
                             this);
            break;
        case Sorte::Segmente:
            // The buttons are made by Synchronise, one per segment.
            w = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
            gtk_widget_add_css_class(w, "linked");
            gtk_box_set_homogeneous(GTK_BOX(w), TRUE);
            break;
        case Sorte::Combine: {
            w = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
            gtk_widget_add_css_class(w, "linked");
            // The entry, the list and the button are borrowed pointers: the box owns the entry and
            // the button, and the button's popover holds the list. They live as long as the box
            // keeps its children.
            entree_ = gtk_entry_new();
            gtk_widget_set_hexpand(entree_, TRUE);
            g_signal_connect(entree_, "activate", G_CALLBACK(&ControleGtk::EntreeValidee), this);
            liste_ = gtk_list_box_new();
            gtk_list_box_set_activate_on_single_click(GTK_LIST_BOX(liste_), TRUE);
            g_signal_connect(liste_, "row-activated", G_CALLBACK(&ControleGtk::LigneActivee), this);
            GtkWidget* popover = gtk_popover_new();
            gtk_popover_set_child(GTK_POPOVER(popover), liste_);
            gtk_popover_set_has_arrow(GTK_POPOVER(popover), FALSE);
            boutonListe_ = gtk_menu_button_new();
            gtk_menu_button_set_popover(GTK_MENU_BUTTON(boutonListe_), popover);
            gtk_box_append(GTK_BOX(w), entree_);
            gtk_box_append(GTK_BOX(w), boutonListe_);
            break;
        }
    }
    gtk_widget_add_css_class(w, "elvorin");
    // The name for assistive tools is the title, or the identifier when the title is empty. The -1
    // ends the variable argument list.
    gtk_accessible_update_property(
        GTK_ACCESSIBLE(w), GTK_ACCESSIBLE_PROPERTY_LABEL,
        controle_.Titre().empty() ? controle_.Identifiant().c_str() : controle_.Titre().c_str(), -1);
    widget_ = RefG<GtkWidget>::Prends(w);
    // Comes after widget_ is set, which it reads, and fills what the switch left empty: the
    // segments, the drop-down's titles, the combined field's list. The widget is thus complete
    // when PairGtk receives it.
    Synchronise();
    PairGtk::EnregistreWidgetNatif(controle_, widget_.get());
}

ControleGtk::~ControleGtk()
{
    controle_.MetsMontreeParUnWidget(false);
    // Disconnecting by data reaches only the one object it is given, hence a call for each part
    // that was connected. The widget may outlive this object through another reference, and a
    // signal arriving then would use a dead pointer.
    g_signal_handlers_disconnect_by_data(widget_.get(), this);
    for (GtkWidget* b : segments_) g_signal_handlers_disconnect_by_data(b, this);
    if (entree_ != nullptr) g_signal_handlers_disconnect_by_data(entree_, this);
    if (liste_ != nullptr) g_signal_handlers_disconnect_by_data(liste_, this);
    for (GtkEventController* c : controleurs_) g_signal_handlers_disconnect_by_data(c, this);
    // Leaves the group only after its handlers are gone, so nothing this changes can reach
    // Bascule.
    if (sorte_ == Sorte::Radio) gtk_check_button_set_group(GTK_CHECK_BUTTON(widget_.get()), nullptr);
    PairGtk::RetireWidgetNatif(controle_);
}

ControleGtk* ControleGtk::De(const Vue& vue)
{
    return Registre::De(vue);
}

void ControleGtk::AssurePour(Vue& racine)
{
    Registre::AssurePourControles(racine);
}

void ControleGtk::Oublie(const ObjetUI* objet)
{
    Registre::Oublie(objet);
}

void ControleGtk::SynchroniseBientot()
{
    Registre::SynchroniseBientot();
}

void ControleGtk::Synchronise()
{
    GtkWidget* w = widget_.get();
    // GTK emits "toggled", "value-changed" and "changed" from within the setters, so without this
    // flag each write below would act on the model as a click or an edit. The flag is lowered only
    // at the end: a branch must break and not return, or the handlers would stay deaf.
    miroir_ = true;
    gtk_widget_set_sensitive(w, controle_.EstActif());
    switch (sorte_) {
        case Sorte::Case:
        case Sorte::Radio: {
            auto* b = GTK_CHECK_BUTTON(w);
            const char* titre = gtk_check_button_get_label(b);
            // The null test comes first because a std::string cannot be compared with a null
            // pointer.
            if (titre == nullptr || controle_.Titre() != titre)
                gtk_check_button_set_label(b, controle_.Titre().c_str());
            // The mixed state is inactive and inconsistent at once: `allume` is false for it, and
            // the dash comes from the inconsistent mark.
            const bool allume = controle_.Etat() == EtatControle::Allume;
            gtk_check_button_set_inconsistent(b, controle_.Etat() == EtatControle::Mixte);
            if (gtk_check_button_get_active(b) != allume) gtk_check_button_set_active(b, allume);
            break;
        }
        case Sorte::Curseur:
        case Sorte::PasAPas: {
            const double min = nature_->MinimumNatif();
            const double max = nature_->MaximumNatif() > min ? nature_->MaximumNatif() : min + 1;
            GtkAdjustment* a = sorte_ == Sorte::Curseur ? gtk_range_get_adjustment(GTK_RANGE(w))
                                                        : gtk_spin_button_get_adjustment(GTK_SPIN_BUTTON(w));
            // The bounds go before the value, because the adjustment clamps a value to the bounds
            // it has. Going from 0..10 to 0..100 with a value of 50, the other order would leave
            // 10.
            if (gtk_adjustment_get_lower(a) != min || gtk_adjustment_get_upper(a) != max) {
                gtk_adjustment_set_lower(a, min);
                gtk_adjustment_set_upper(a, max);
            }
            if (gtk_adjustment_get_value(a) != controle_.Valeur()) gtk_adjustment_set_value(a, controle_.Valeur());
            break;
        }
        case Sorte::Recherche:
        case Sorte::Saisie: {
            const std::string t = nature_->TexteNatif();
            // Compared with the text last shown and not with the entry's, and written only when it
            // differs, as setting the text moves the cursor. TexteEdite records what was typed
            // here, so ordinary typing causes no rewrite.
            if (t != texteMontre_) {
                gtk_editable_set_text(GTK_EDITABLE(w), t.c_str());
                texteMontre_ = t;
            }
            std::size_t debut = 0, longueur = 0;
            // After the text, which would otherwise reset the selection. Start and end are each
            // converted against the text now shown, since a length in units is not a length in
            // characters.
            if (nature_->SelectionAMontrer(debut, longueur)) {
                const char* montre = gtk_editable_get_text(GTK_EDITABLE(w));
                gtk_editable_select_region(GTK_EDITABLE(w), CaracteresDUnites(montre, debut),
                                           CaracteresDUnites(montre, debut + longueur));
            }
            break;
        }
        case Sorte::Deroulant: {
            const auto& b = static_cast<const BoutonDeroulant&>(controle_);
            std::vector<std::string> titres;
            for (const auto& e : b.Elements()) titres.push_back(e.titre);
            // The list is replaced only when a title changed, because a new model resets the
            // drop-down's selection. For the same reason the chosen index is set afterwards.
            if (titres != elementsMontres_) {
                std::vector<const char*> c;
                for (const auto& t : titres) c.push_back(t.c_str());
                c.push_back(nullptr);
                GtkStringList* liste = gtk_string_list_new(c.data());
                gtk_drop_down_set_model(GTK_DROP_DOWN(w), G_LIST_MODEL(liste));
                // Unlike the constructor function, gtk_drop_down_set_model takes its own
                // reference, so the one made here is given up.
                g_object_unref(liste);
                // Moved only now: the pointers in `c` lead into these strings, which the string
                // list has copied by this point.
                elementsMontres_ = std::move(titres);
            }
            // A negative index, meaning no choice, becomes GTK's invalid position. The cast alone
            // is not relied on for that.
            const guint i = b.IndexChoisi() >= 0 ? static_cast<guint>(b.IndexChoisi()) : GTK_INVALID_LIST_POSITION;
            if (gtk_drop_down_get_selected(GTK_DROP_DOWN(w)) != i) gtk_drop_down_set_selected(GTK_DROP_DOWN(w), i);
            break;
        }
        case Sorte::Segmente: {
            const auto& s = static_cast<const ControleSegmente&>(controle_);
            std::vector<std::string> libelles;
            for (const auto& g : s.Segments()) libelles.push_back(g.libelle);
            if (libelles != elementsMontres_) {
                // Removing a button from the box may destroy it, so the borrowed pointers in
                // segments_ are dropped right after.
                for (GtkWidget* b : segments_) gtk_box_remove(GTK_BOX(w), b);
                segments_.clear();
                for (size_t k = 0; k < libelles.size(); ++k) {
                    GtkWidget* b = gtk_toggle_button_new_with_label(libelles[k].c_str());
                    // Each later button joins the group of the first, so at most one is on.
                    if (!segments_.empty())
                        gtk_toggle_button_set_group(GTK_TOGGLE_BUTTON(b), GTK_TOGGLE_BUTTON(segments_.front()));
                    // The button carries its index, from which SegmentBascule knows the segment
                    // that was clicked.
                    g_object_set_data(G_OBJECT(b), "segment", GINT_TO_POINTER(static_cast<int>(k)));
                    g_signal_connect(b, "toggled", G_CALLBACK(&ControleGtk::SegmentBascule), this);
                    gtk_box_append(GTK_BOX(w), b);
                    segments_.push_back(b);
                }
                elementsMontres_ = std::move(libelles);
            }
            for (size_t k = 0; k < segments_.size(); ++k) {
                const int i = static_cast<int>(k);
                gtk_widget_set_sensitive(segments_[k], s.SegmentActif(i));
                // When the model's choice matches no index, every button is switched off.
                const bool choisi = s.SegmentChoisi() == i;
                if (gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(segments_[k])) != choisi)
                    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(segments_[k]), choisi);
            }
            break;
        }
        case Sorte::Combine: {
            const auto& c = static_cast<const ChampCombine&>(controle_);
            if (c.Texte() != gtk_editable_get_text(GTK_EDITABLE(entree_)))
                gtk_editable_set_text(GTK_EDITABLE(entree_), c.Texte().c_str());
            if (c.Elements() != elementsMontres_) {
                while (GtkWidget* l = gtk_widget_get_first_child(liste_)) gtk_list_box_remove(GTK_LIST_BOX(liste_), l);
                // The list box wraps each label in a row of its own, so a row's index is its
                // item's index. LigneActivee depends on this when it passes the index to
                // ChoisisElement.
                for (const auto& e : c.Elements()) gtk_list_box_append(GTK_LIST_BOX(liste_), gtk_label_new(e.c_str()));
                elementsMontres_ = c.Elements();
            }
            gtk_widget_set_sensitive(boutonListe_, c.NombreElements() > 0 && c.EstActif());
            break;
        }
    }
    miroir_ = false;
}

void ControleGtk::MontreLeModele()
{
    Synchronise();
    SynchroniseBientot();
    PairGtk::RedessineToutes();
}

void ControleGtk::SegmentBascule(GtkToggleButton* b, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    if (c->miroir_) return;
    // The one its group switched off follows the one turned on.
    if (gtk_toggle_button_get_active(b))
        static_cast<ControleSegmente&>(c->controle_)
            .CliqueSegment(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(b), "segment")));
    c->MontreLeModele();
}

void ControleGtk::EntreeValidee(GtkEntry* e, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    if (c->miroir_) return;
    static_cast<ChampCombine&>(c->controle_).ValideTexte(gtk_editable_get_text(GTK_EDITABLE(e)));
    c->MontreLeModele();
}

void ControleGtk::LigneActivee(GtkListBox*, GtkListBoxRow* r, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    if (c->miroir_ || r == nullptr) return;
    // The list is closed before the model acts on the choice, while the button is still known to
    // be there.
    gtk_menu_button_popdown(GTK_MENU_BUTTON(c->boutonListe_));
    static_cast<ChampCombine&>(c->controle_).ChoisisElement(gtk_list_box_row_get_index(r));
    c->MontreLeModele();
}

void ControleGtk::Bascule(GtkCheckButton* b, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    if (c->miroir_) return;
    // A radio button that its group switched off: the one turned on is
    // the person's click.
    if (c->sorte_ == Sorte::Radio && !gtk_check_button_get_active(b)) return;
    // GTK has already flipped its own box. The model settles its state in Clique, and Synchronise
    // then sets the box to match, which undoes the flip if the model did not change.
    c->controle_.Clique();
    c->Synchronise();
    SynchroniseBientot();
    PairGtk::RedessineToutes();
}

void ControleGtk::ValeurChangee(GtkWidget* w, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    if (c->miroir_) return;
    const double v =
        c->sorte_ == Sorte::Curseur ? gtk_range_get_value(GTK_RANGE(w)) : gtk_spin_button_get_value(GTK_SPIN_BUTTON(w));
    // Where the model's control may stand (a tick mark when it takes only
    // theirs).
    const double borne = c->nature_ != nullptr ? c->nature_->BorneNative(v) : v;
    // The knob moved but the allowed value did not. If the model stands at 5 and 5.8 is brought
    // back to 5, the knob returns to 5 and no action runs.
    if (borne == c->controle_.Valeur() && borne != v) {
        c->Synchronise();
        return;
    }
    // A control that handles sliding itself takes the value in GlisseNatif. Otherwise the value is
    // set first and the click follows, so that the action reads the new value.
    if (c->nature_ == nullptr || !c->nature_->GlisseNatif(borne)) {
        c->controle_.MetsValeur(borne);
        c->controle_.Clique();
    }
    c->Synchronise();
    PairGtk::RedessineToutes();
}

gboolean ControleGtk::Evenement(GtkEventControllerLegacy*, GdkEvent* e, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    const GdkEventType type = gdk_event_get_event_type(e);
    if ((type != GDK_BUTTON_PRESS && type != GDK_BUTTON_RELEASE) ||
        gdk_button_event_get_button(e) != GDK_BUTTON_PRIMARY)
        return FALSE;
    double x = 0, y = 0;
    gdk_event_get_position(e, &x, &y);
    if (type == GDK_BUTTON_PRESS) {
        // The presses of one place within the desktop's double-click
        // time count up, as the model's click count does.
        int temps = 400, distance = 5;
        g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &temps, "gtk-double-click-distance",
                     &distance, nullptr);
        const guint32 t = gdk_event_get_time(e);
        // The unsigned difference stays right when the 32-bit event time wraps: from 4294967200 to
        // 50 is 146 ms. The distance is measured on each axis from the previous press.
        const bool suite = c->nbClics_ > 0 && t - c->instantClic_ <= static_cast<guint32>(temps) &&
                           std::abs(x - c->xClic_) <= distance && std::abs(y - c->yClic_) <= distance;
        // A third quick press counts 3, so the double click below runs once, at the second
        // release, and not again at the third.
        c->nbClics_ = suite ? c->nbClics_ + 1 : 1;
        c->instantClic_ = t;
        c->xClic_ = x;
        c->yClic_ = y;
        return FALSE;
    }
    // The second release: the model's double click.
    if (c->nbClics_ == 2 && c->controle_.EstActif()) {
        c->nature_->DoubleClicNatif();
        c->Synchronise();
        PairGtk::RedessineToutes();
    }
    return FALSE;
}

void ControleGtk::Active(GtkSearchEntry* e, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    if (c->miroir_) return;
    // The text goes in before the click, whose action may read it.
    c->nature_->MetsTexteNatif(gtk_editable_get_text(GTK_EDITABLE(e)));
    // Forgetting the text last shown makes the Synchronise below write a non-empty model text
    // again, even one equal to what was shown before.
    c->texteMontre_.clear();
    c->controle_.Clique();
    c->Synchronise();
    PairGtk::RedessineToutes();
}

void ControleGtk::ClicContextuel(GtkGestureClick* g, int, double x, double y, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    GtkWidget* w = c->widget_.get();
    const char* texte = gtk_editable_get_text(GTK_EDITABLE(w));
    int debut = 0, fin = 0;
    gtk_editable_get_selection_bounds(GTK_EDITABLE(w), &debut, &fin);
    const std::size_t d = UnitesDeCaracteres(texte, debut);
    // The model learns the selection before it is asked for the menu, which may depend on it.
    c->nature_->SelectionNative(d, UnitesDeCaracteres(texte, fin) - d);
    Menu* m = c->nature_->MenuContextuelNatif();
    // Without a menu the press is not claimed, and the entry handles it in its own way.
    if (m == nullptr) return;
    // The keys to the field, its selection kept (the menu's commands act
    // on it).
    GtkRoot* racine = gtk_widget_get_root(w);
    GtkWidget* focus = racine != nullptr ? gtk_root_get_focus(racine) : nullptr;
    // The focus of an entry usually sits on the text widget inside it, so a descendant with the
    // focus counts as the field having it.
    if (focus != w && (focus == nullptr || !gtk_widget_is_ancestor(focus, w))) {
        if (GTK_IS_ENTRY(w))
            gtk_entry_grab_focus_without_selecting(GTK_ENTRY(w));
        else
            gtk_widget_grab_focus(w);
        // Taking the focus may select the whole text, so the bounds read before are put back.
        gtk_editable_select_region(GTK_EDITABLE(w), debut, fin);
    }
    // The press is claimed only once a menu is up, which keeps the entry from acting on the same
    // click.
    if (MenuGtk::MontreContextuel(*m, c->controle_.FenetreDeVue(), w, x, y))
        gtk_gesture_set_state(GTK_GESTURE(g), GTK_EVENT_SEQUENCE_CLAIMED);
}

void ControleGtk::TexteEdite(GtkEditable* e, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    if (c->miroir_) return;
    const char* texte = gtk_editable_get_text(e);
    int debut = 0, fin = 0;
    gtk_editable_get_selection_bounds(e, &debut, &fin);
    const std::size_t d = UnitesDeCaracteres(texte, debut);
    // A copy, because the entry's own buffer may change while the model handles the edit, and the
    // text is compared afterwards.
    const std::string tape = texte;
    c->nature_->TexteEditeNatif(tape, d, UnitesDeCaracteres(texte, fin) - d);
    // The entry shows the model's text already, unless the control changed
    // what was typed: the next synchronisation then puts it back.
    if (c->nature_->TexteNatif() == tape) c->texteMontre_ = tape;
    // No direct Synchronise here: it could set the entry's text from inside that entry's own
    // "changed" signal.
    SynchroniseBientot();
    PairGtk::RedessineToutes();
}

gboolean ControleGtk::ToucheChamp(GtkEventControllerKey*, guint touche, guint, GdkModifierType mods, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    const char* commande = CommandeDeTouche(touche);
    if (commande == nullptr || c->miroir_) return FALSE;
    GtkEditable* e = GTK_EDITABLE(c->widget_.get());
    const std::string texte = gtk_editable_get_text(e);
    int debut = 0, fin = 0;
    gtk_editable_get_selection_bounds(e, &debut, &fin);
    std::size_t d = UnitesDeCaracteres(texte.c_str(), debut);
    std::size_t l = UnitesDeCaracteres(texte.c_str(), fin) - d;
    // CommandeNative may change d and l, so the old values are kept to tell. With "mars" completed
    // from "ma", the selection is 2 and 2; widened to 1 and 3, Delete in the entry leaves "m".
    const std::size_t avantD = d, avantL = l;
    if (c->nature_->CommandeNative(commande, ModificateursModele(mods), d, l)) {
        c->MontreLeModele();
        // TRUE in the capture phase stops the key before the entry sees it; FALSE lets the entry
        // carry out the key itself.
        return TRUE;
    }
    // The field acts on the selection the control left (a completion and
    // the letter before it, which Delete then removes together).
    if (d != avantD || l != avantL)
        gtk_editable_select_region(e, CaracteresDUnites(texte.c_str(), d), CaracteresDUnites(texte.c_str(), d + l));
    return FALSE;
}

void ControleGtk::FinEdition(GtkEventControllerFocus*, gpointer moi)
{
    auto* c = static_cast<ControleGtk*>(moi);
    // The model ends its editing first, so that the entry is then filled with the text as the
    // model settled it.
    c->nature_->FinEditionNative();
    c->MontreLeModele();
}

}  // namespace plat::ui::gtk
