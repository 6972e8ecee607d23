#pragma once

// Each scene is put together from the views of the folders below. The services have started by then.
namespace tavik {

class Node;

void BuildStartScene(Node& root);
void BuildAuthorizationScene(Node& root);
void BuildMainMenuScene(Node& root);
void BuildGamePlayScene(Node& root);
void BuildServerUnavailableScene(Node& root);

}  // namespace tavik
