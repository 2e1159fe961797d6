#pragma once

namespace tevra {

/// The scene "PlayEditor" and its list rows, and the editor's side of the field's port.
void RegisterEditor();

}  // namespace tevra
