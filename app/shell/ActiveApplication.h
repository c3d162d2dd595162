#pragma once
// Bringing the application to the front, ignoring other applications: the
// request server and the host connectors call it before they open a tool.
// The back end installs how it raises the application; headless, the
// application is the front one already and only the calls are counted.

#include <functional>

void ActiveApplication();
// Installs the back end's activation (empty: none) and answers the previous
// one.
std::function<void()> InstalleActivation(std::function<void()> activation);
// The calls since the process started.
long DonneNbActivations();
