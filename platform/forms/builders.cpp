/*
 * Builds a form's controls through Place, which gives each one its object name, its font from the
 * style and its place converted from twips to pixels. Each builder then sets only what its kind
 * needs: caption, alignment, entries, background or buddy. MakeLabel and MakeButton apply the
 * style's background only when it is a valid colour, so an invalid one leaves the toolkit's own.
 */
#include "platform/forms/builders.h"

#include "platform/forms/accessibility.h"
#include "platform/forms/fonts.h"
#include "platform/forms/twips.h"

namespace forms {
namespace {

template <typename Control>
Control* Place(Control* control, const std::string& name, const Rect& place, const Style& style) {
  control->setObjectName(QString::fromStdString(name));
  // A control takes its parent's font when it is the same: set again, it would be laid out anew
  // (a list would even make its opened list for it).
  const QFont font = DesignFont(style.family, style.points, style.bold);
  if (control->font() != font) control->setFont(font);
  control->setGeometry(TwipsRect(place.left, place.top, place.width, place.height));
  return control;
}

}  // namespace

Label* MakeLabel(QWidget* parent, const std::string& name, const std::string& caption,
                 const Rect& place, const Style& style, QWidget* buddy) {
  auto* label = Place(new Label(parent), name, place, style);
  label->SetCaption(caption);
  // AlignRight without AlignAbsolute: in a right-to-left layout the toolkit mirrors it to the left
  // edge. The caption never wraps.
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setWordWrap(false);
  if (style.back.isValid()) label->SetColors(Qt::black, style.back);
  // As buddy, the label's mnemonic moves focus to the box, and the box is named for screen readers
  // by the label's shown text.
  if (buddy != nullptr) {
    label->setBuddy(buddy);
    NameByLabel(buddy, label->text());
  }
  return label;
}

Label* MakeHeading(QWidget* parent, const std::string& name, const std::string& caption,
                   const Rect& place, const Style& style) {
  Label* heading = MakeLabel(parent, name, caption, place, style);
  // Only the centring differs from MakeLabel, which supplies the font, place, colours and single
  // line, with no buddy.
  heading->setAlignment(Qt::AlignCenter);
  return heading;
}

Label* MakeUnit(QWidget* parent, const std::string& name, const std::string& caption,
                const Rect& place, const Style& style) {
  auto* unit = Place(new Label(parent), name, place, style);
  unit->SetCaption(caption);
  // AlignAbsolute keeps the text on the physical right even in a right-to-left layout. Unlike
  // MakeLabel, no background is applied.
  unit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  unit->setWordWrap(false);
  return unit;
}

TextBox* MakeTextBox(QWidget* parent, const std::string& name, const Rect& place,
                     const Style& style) {
  return Place(new TextBox(parent), name, place, style);
}

MemoBox* MakeMemoBox(QWidget* parent, const std::string& name, const Rect& place,
                     const Style& style) {
  return Place(new MemoBox(parent), name, place, style);
}

ComboBox* MakeList(QWidget* parent, const std::string& name, const Rect& place, const Style& style,
                   const std::vector<std::string>& entries) {
  auto* list = Place(new ComboBox(parent), name, place, style);
  list->AddItems(entries);
  // Cleared after the entries are added, so no entry shows as chosen when the form opens.
  list->SetText("");
  return list;
}

CommandButton* MakeButton(QWidget* parent, const std::string& name, const std::string& caption,
                          const Rect& place, const Style& style) {
  auto* button = Place(new CommandButton(parent), name, place, style);
  button->SetCaption(caption);
  if (style.back.isValid()) button->SetBackColor(style.back);
  return button;
}

Frame* MakeFrame(QWidget* parent, const std::string& name, const std::string& caption,
                 const Rect& place, const Style& style) {
  auto* frame = Place(new Frame(parent), name, place, style);
  frame->setTitle(QString::fromStdString(caption));
  return frame;
}

}  // namespace forms
