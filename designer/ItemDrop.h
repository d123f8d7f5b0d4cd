#pragma once

class FormDocument;
class QString;

// Moves the item named `selected` directly before the item named `target`;
// the other items keep their order. Where names repeat, the later item
// counts; a name no item has moves nothing. Both views drop dragged items so.
void dropItemBefore(FormDocument &document, const QString &selected, const QString &target);
