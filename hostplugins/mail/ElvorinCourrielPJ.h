#pragma once
// The send hooks of the two mail hosts: the method "ElvorinPJ_send:" every
// compose controller gets, whose implementation is exchanged with the
// host's send action at installation (InstallationMail.h). After the
// exchange the host's send action runs the hook, and "ElvorinPJ_send:"
// runs the host's own send.
//
// A hook reads the message from the compose controller (the attachment
// count, the compose view's web document through a TexoInterfaceWebHTMLView,
// its text, the window's title), builds the send context of
// ElvorinCourrielPJBundle and hands it to the controller's check, which
// sends later when the check allows. Whatever it cannot read or test falls
// back to the host's own send, so a host whose compose controller changed
// shape still sends mail: an Option-click on Send, both detections off, a
// controller without the expected messages, a back end not exactly of its
// expected class, a view that is no web view, an empty message, and a
// message the adapter cannot read (a negative length), which the check
// cannot judge. Nothing the host answers makes the hook throw.

#include <string>

#include "hostplugins/mail/ObjetHote.h"

// The system mail application's hook (its compose controller answers
// backEnd, backEndClass and webView or mainContentView).
ValeurHote CrochetEnvoiMail(ObjetHote& receveur, const ValeurHote& expediteur);
// The second mail program's hook (its compose controller answers
// attachmentsController, webView and correspondingComposeViewWindow).
ValeurHote CrochetEnvoiOutlook(ObjetHote& receveur, const ValeurHote& expediteur);

// The host process's name the connection names begin with (empty: this
// process's own name).
void MetsNomProcessusHote(const std::string& nom);
