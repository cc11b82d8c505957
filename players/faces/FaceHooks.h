#pragma once
// What the faces give the layers below them: the seats' saved faces and the
// sign-in's list of saved faces. The shell installs them.

namespace faces {

void InstallFaceHooks();
void RemoveFaceHooks();

}  // namespace faces
