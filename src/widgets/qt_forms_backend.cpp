/*
 * Implements forms::Backend over Qt widgets, for callers on the UI thread and on worker threads.
 * Each call names its target by GBK window and control names, which Find resolves on the UI thread
 * through a cache of guarded pointers. Reads go through Read, which runs on the UI thread, makes a
 * worker wait for the answer and first applies waiting progress posts; writes go through Write,
 * which queues without waiting. Worker progress texts are merged per target in posts_ and shown at
 * most once per kPostInterval, and worker peeks at edit boxes are answered from copies in
 * mirrors_.
 */
#include "widgets/qt_forms_backend.h"

#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <mutex>
#include <unordered_map>

#include "platform/forms.h"
#include "widgets/control_lookup.h"
#include "widgets/enable_hold.h"
#include "widgets/part_status_bar.h"
#include "widgets/progress_pace.h"
#include "widgets/report_list_view.h"
#include "platform/qt_text.h"

namespace widgets {
namespace {

// Multi-line edit boxes hold CR LF line ends in the program's texts.
QString ToWidgetLines(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Back from the widget: each "\n" becomes "\r\n" before the GBK conversion, so "a\nb" is returned
// as "a\r\nb".
std::string FromWidgetLines(const QString& text) {
  QString copy = text;
  return platform::ToGbk(copy.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

// The first matching type wins, so a window that is also an edit box or label gives that text, not
// its title. A status bar gives its first part; any other object gives an empty string.
std::string TextOf(QObject* object) {
  if (auto* edit = qobject_cast<QLineEdit*>(object)) return platform::ToGbk(edit->text());
  if (auto* edit = qobject_cast<QPlainTextEdit*>(object)) return FromWidgetLines(edit->toPlainText());
  if (auto* edit = qobject_cast<QTextEdit*>(object)) return FromWidgetLines(edit->toPlainText());
  if (auto* combo = qobject_cast<QComboBox*>(object)) return platform::ToGbk(combo->currentText());
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return platform::ToGbk(button->text());
  if (auto* label = qobject_cast<QLabel*>(object)) return platform::ToGbk(label->text());
  if (auto* group = qobject_cast<QGroupBox*>(object)) return platform::ToGbk(group->title());
  if (auto* action = qobject_cast<QAction*>(object)) return platform::ToGbk(action->text());
  if (auto* menu = qobject_cast<QMenu*>(object)) return platform::ToGbk(menu->title());
  if (auto* bar = qobject_cast<PartStatusBar*>(object)) return platform::ToGbk(bar->PartText(0));
  if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow()) {
    return platform::ToGbk(widget->windowTitle());
  }
  return std::string();
}

// Checked in the same order as TextOf, so a text set is read back from the same property.
void SetTextOf(QObject* object, const std::string& gbk) {
  const QString text = platform::FromGbk(gbk);
  if (auto* edit = qobject_cast<QLineEdit*>(object)) return edit->setText(text);
  if (auto* edit = qobject_cast<QPlainTextEdit*>(object)) return edit->setPlainText(ToWidgetLines(text));
  if (auto* edit = qobject_cast<QTextEdit*>(object)) return edit->setPlainText(ToWidgetLines(text));
  if (auto* combo = qobject_cast<QComboBox*>(object)) {
    // An editable combo takes any text; otherwise only an item equal to the text is selected, and
    // a text not in the list leaves the combo unchanged.
    if (combo->isEditable()) return combo->setEditText(text);
    int index = combo->findText(text, Qt::MatchExactly);
    if (index >= 0) combo->setCurrentIndex(index);
    return;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->setText(text);
  if (auto* label = qobject_cast<QLabel*>(object)) return label->setText(text);
  if (auto* group = qobject_cast<QGroupBox*>(object)) return group->setTitle(text);
  if (auto* action = qobject_cast<QAction*>(object)) return action->setText(text);
  if (auto* menu = qobject_cast<QMenu*>(object)) return menu->setTitle(text);
  if (auto* bar = qobject_cast<PartStatusBar*>(object)) return bar->SetPartText(0, text);
  if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow()) {
    widget->setWindowTitle(text);
  }
}

// A widget's own visibility flag, whatever its parents' state (a control on
// a page that is not shown still counts as visible).
bool OwnVisible(QWidget* widget) {
  // A window is visible only when shown. A child counts as visible unless it was hidden by an
  // explicit call: a child never shown or hidden explicitly reports hidden while its window is,
  // but counts here.
  if (widget->isWindow()) return widget->isVisible();
  return !widget->isHidden() || !widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

class Backend final : public forms::Backend {
 public:
  // context_ is the receiver of every queued and blocking call, so it must live on the
  // application's thread; without an application it stays on the creating thread.
  Backend() {
    context_ = new QObject;
    if (QCoreApplication::instance() != nullptr) context_->moveToThread(QCoreApplication::instance()->thread());
  }

  std::string GetText(const std::string& window, const std::string& control) override {
    return Read<std::string>([=, this] {
      QObject* object = Find(window, control);
      return object != nullptr ? TextOf(object) : std::string();
    });
  }

  void SetText(const std::string& window, const std::string& control, const std::string& text) override {
    // Detached on the caller's thread before the write is queued, so a waiting post for this
    // target finds its token changed and does nothing, and cannot overwrite this newer text.
    DetachPendingPost(Key(window, control));  // older than this text, whoever sets it
    Write([=, this] {
      if (QObject* object = Find(window, control)) SetTextOf(object, text);
    });
  }

  bool IsChecked(const std::string& window, const std::string& control) override {
    return Read<bool>([=, this] {
      QObject* object = Find(window, control);
      // A missing object or one of another type reads as unchecked.
      if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->isChecked();
      if (auto* action = qobject_cast<QAction*>(object)) return action->isChecked();
      if (auto* group = qobject_cast<QGroupBox*>(object)) return group->isChecked();
      return false;
    });
  }

  void SetChecked(const std::string& window, const std::string& control, bool checked) override {
    Write([=, this] {
      QObject* object = Find(window, control);
      if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        // An exclusive radio button may be unchecked by the program.
        const bool exclusive = button->autoExclusive();
        // Qt ignores unchecking the checked button of an exclusive group, so exclusivity is
        // switched off around the call and restored afterwards.
        if (!checked && exclusive) button->setAutoExclusive(false);
        button->setChecked(checked);
        if (!checked && exclusive) button->setAutoExclusive(true);
      } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->setChecked(checked);
      }
    });
  }

  void SetEnabled(const std::string& window, const std::string& control, bool enabled) override {
    Write([=, this] {
      QObject* object = Find(window, control);
      // Through the hold: a widget held disabled only records the request, which it takes when the
      // hold ends.
      if (auto* widget = qobject_cast<QWidget*>(object)) SetEnabledUnlessHeld(widget, enabled);
      else if (auto* action = qobject_cast<QAction*>(object)) action->setEnabled(enabled);
    });
  }

  bool IsEnabled(const std::string& window, const std::string& control) override {
    return Read<bool>([=, this] {
      QObject* object = Find(window, control);
      // The widget's own disabled flag, not one inherited from a disabled parent; a widget held
      // disabled reads as disabled.
      if (auto* widget = qobject_cast<QWidget*>(object)) return !widget->testAttribute(Qt::WA_ForceDisabled);
      if (auto* action = qobject_cast<QAction*>(object)) return action->isEnabled();
      return false;
    });
  }

  void SetVisible(const std::string& window, const std::string& control, bool visible) override {
    Write([=, this] {
      QObject* object = Find(window, control);
      if (auto* widget = qobject_cast<QWidget*>(object)) widget->setVisible(visible);
      else if (auto* action = qobject_cast<QAction*>(object)) action->setVisible(visible);
    });
  }

  bool IsVisible(const std::string& window, const std::string& control) override {
    return Read<bool>([=, this] {
      QObject* object = Find(window, control);
      if (auto* widget = qobject_cast<QWidget*>(object)) return OwnVisible(widget);
      if (auto* action = qobject_cast<QAction*>(object)) return action->isVisible();
      return false;
    });
  }

  int GetCurrentIndex(const std::string& window, const std::string& control) override {
    return Read<int>([=, this] {
      QObject* object = Find(window, control);
      // Combo, tab widget or stack in that order; anything else, or a missing control, gives -1.
      if (auto* combo = qobject_cast<QComboBox*>(object)) return combo->currentIndex();
      if (auto* tabs = qobject_cast<QTabWidget*>(object)) return tabs->currentIndex();
      if (auto* stack = qobject_cast<QStackedWidget*>(object)) return stack->currentIndex();
      return -1;
    });
  }

  void SetCurrentIndex(const std::string& window, const std::string& control, int index) override {
    Write([=, this] {
      QObject* object = Find(window, control);
      if (auto* combo = qobject_cast<QComboBox*>(object)) combo->setCurrentIndex(index);
      else if (auto* tabs = qobject_cast<QTabWidget*>(object)) tabs->setCurrentIndex(index);
      else if (auto* stack = qobject_cast<QStackedWidget*>(object)) stack->setCurrentIndex(index);
    });
  }

  void SetStatusText(const std::string& window, const std::string& statusbar, int part,
                     const std::string& text) override {
    DetachPendingPost(StatusKey(window, statusbar, part));
    Write([=, this] {
      QObject* object = Find(window, statusbar);
      // A part status bar takes any part; a plain QStatusBar shows only part 0, as a temporary
      // message.
      if (auto* bar = qobject_cast<PartStatusBar*>(object)) bar->SetPartText(part, platform::FromGbk(text));
      else if (auto* plain = qobject_cast<QStatusBar*>(object); plain != nullptr && part == 0) {
        plain->showMessage(platform::FromGbk(text));
      }
    });
  }

  void SetToolbarButtonEnabled(const std::string& window, const std::string& toolbar, int button,
                               bool enabled) override {
    Write([=, this] {
      if (auto* bar = qobject_cast<QToolBar*>(Find(window, toolbar))) {
        const QList<QAction*> actions = bar->actions();
        // Buttons are counted by position among the toolbar's actions, separators included; a
        // position out of range is ignored.
        if (button >= 0 && button < actions.size()) actions[button]->setEnabled(enabled);
      }
    });
  }

  int ListRowCount(const std::string& window, const std::string& list) override {
    // Used on the model from the calling thread, with no hop to the UI thread once the model is
    // found.
    ReportListModel* model = ModelOf(window, list);
    return model != nullptr ? model->RowCountAll() : 0;
  }

  int ListAppendRow(const std::string& window, const std::string& list, const forms::Cells& cells,
                    bool select_and_show) override {
    ReportListModel* model = ModelOf(window, list);
    if (model == nullptr) return -1;
    // Appended on the model from the calling thread; selecting and scrolling are left as requests
    // on the model instead of acting on the view here.
    int row = model->AppendRow(cells, 0);
    if (select_and_show) {
      model->RequestSelect(row);
      model->RequestShow(row);
    }
    return row;
  }

  int ListInsertRow(const std::string& window, const std::string& list, int row) override {
    // Run on the UI thread and waited for, so the number of the inserted row can be returned.
    return Read<int>([=, this] {
      ReportListView* view = ViewOf(window, list);
      return view != nullptr ? view->Model()->InsertRow(row) : -1;
    });
  }

  void ListDeleteRow(const std::string& window, const std::string& list, int row) override {
    // Through Read, not Write, so the caller waits until the row is gone; the result is not used.
    Read<bool>([=, this] {
      ReportListView* view = ViewOf(window, list);
      return view != nullptr && view->Model()->DeleteRow(row);
    });
  }

  void ListClear(const std::string& window, const std::string& list) override {
    // Waits like ListDeleteRow, so rows read after the call see the cleared list.
    Read<bool>([=, this] {
      ReportListView* view = ViewOf(window, list);
      if (view != nullptr) view->Model()->Clear();
      return true;
    });
  }

  std::string ListGetCell(const std::string& window, const std::string& list, int row, int column) override {
    ReportListModel* model = ModelOf(window, list);
    return model != nullptr ? model->Cell(row, column) : std::string();
  }

  forms::Cells ListGetRow(const std::string& window, const std::string& list, int row, int columns) override {
    ReportListModel* model = ModelOf(window, list);
    // A missing list gives a row of `columns` empty cells, and none for a negative count.
    return model != nullptr ? model->RowCells(row, columns) : forms::Cells(columns > 0 ? columns : 0);
  }

  void ListSetCell(const std::string& window, const std::string& list, int row, int column,
                   const std::string& text) override {
    if (ReportListModel* model = ModelOf(window, list)) model->SetCell(row, column, text);
  }

  void ListSetImage(const std::string& window, const std::string& list, int row, int image) override {
    if (ReportListModel* model = ModelOf(window, list)) model->SetImage(row, image);
  }

  int ListSelectedRow(const std::string& window, const std::string& list) override {
    return Read<int>([=, this] {
      ReportListView* view = ViewOf(window, list);
      return view != nullptr ? view->SelectedRow() : -1;
    });
  }

  void ListSelectRow(const std::string& window, const std::string& list, int row) override {
    // On the UI thread the view selects at once; a worker only leaves the request on the model.
    if (OnUiThread()) {
      if (ReportListView* view = ViewOf(window, list)) view->SelectRow(row);
    } else if (ReportListModel* model = ModelOf(window, list)) {
      model->RequestSelect(row);
    }
  }

  void ListEnsureVisible(const std::string& window, const std::string& list, int row) override {
    if (OnUiThread()) {
      if (ReportListView* view = ViewOf(window, list)) view->EnsureRowVisible(row);
    } else if (ReportListModel* model = ModelOf(window, list)) {
      model->RequestShow(row);
    }
  }

  void ListSetItemData(const std::string& window, const std::string& list, int row, int64_t data) override {
    if (ReportListModel* model = ModelOf(window, list)) model->SetItemData(row, data);
  }

  void ListSortByItemData(const std::string& window, const std::string& list,
                          const forms::ItemDataLess& less) override {
    Read<bool>([=, this] {
      ReportListView* view = ViewOf(window, list);
      if (view != nullptr) view->Model()->SortByItemData(less);
      return true;
    });
  }

  void ProcessEvents() override {
    // From a worker, or without an application, nothing happens.
    if (OnUiThread() && QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
  }

  // A worker reads an edit box from a copy: the first peek has the UI thread
  // read the text and from then on keep the copy current as the text changes
  // (textChanged fires for the program's and the user's changes alike), so a
  // run that reads the family name before every candidate waits for the UI
  // thread only once. Controls other than edit boxes are read as by GetText.
  std::string PeekText(const std::string& window, const std::string& control) override {
    // The UI thread reads the control directly; no copy is made.
    if (OnUiThread()) return GetText(window, control);
    const std::string key = Key(window, control);
    {
      std::lock_guard<std::mutex> guard(mirror_mutex_);
      auto it = mirrors_.find(key);
      // A copy kept already answers at once, without waiting for the UI thread.
      if (it != mirrors_.end()) return it->second;
    }
    return Read<std::string>([=, this] {
      QObject* object = Find(window, control);
      if (object == nullptr) return std::string();
      auto* edit = qobject_cast<QLineEdit*>(object);
      // Only QLineEdit boxes are mirrored; other controls are read by the UI thread on every peek.
      if (edit == nullptr) return TextOf(object);
      std::lock_guard<std::mutex> guard(mirror_mutex_);
      // The connections are made once per key; later lookups only refresh the copy below.
      if (mirrors_.count(key) == 0) {
        // The edit box is the receiver, so this runs on the UI thread for every change, whoever
        // makes it.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [this, key](const QString& text) {
          std::lock_guard<std::mutex> guard(mirror_mutex_);
          mirrors_[key] = platform::ToGbk(text);
        });
        // When the edit box goes, its copy goes too, so the next peek finds whatever control then
        // bears the name.
        QObject::connect(edit, &QObject::destroyed, context_, [this, key] {
          std::lock_guard<std::mutex> guard(mirror_mutex_);
          mirrors_.erase(key);
        });
      }
      // Seeded inside the same lock as the connections, so no change can slip in between.
      return mirrors_[key] = platform::ToGbk(edit->text());
    });
  }

  // A worker's progress texts: at most one post per control (per status bar
  // part) waits in the UI thread's queue, and it shows the latest text when
  // it runs. A SetText (SetStatusText) of the same target in between detaches
  // the waiting post (its text is older than the one set), so a later post
  // queues behind that write and the last text written is the one that stays.
  void PostText(const std::string& window, const std::string& control, const std::string& text) override {
    PostTextWhile(window, control, text, nullptr);
  }

  // The text, once due, is dropped when `wanted` (asked on the UI thread) is
  // false; an empty `wanted` always wants it.
  void PostTextWhile(const std::string& window, const std::string& control, const std::string& text,
                     const std::function<bool()>& wanted) override {
    if (OnUiThread()) {
      // On the UI thread the text is shown at once, and SetText also detaches a waiting post for
      // the same target.
      if (!wanted || wanted()) SetText(window, control, text);
      return;
    }
    const std::string key = Key(window, control);
    // Token 0: a post for this target waits already and will show this text, so nothing more is
    // queued.
    if (const uint64_t token = StoreLatest(key, text, wanted)) {
      QueuePost(key, token, [=, this](const std::string& latest) {
        if (QObject* object = Find(window, control)) SetTextOf(object, latest);
      });
    }
  }

  void PostStatusText(const std::string& window, const std::string& statusbar, int part,
                      const std::string& text) override {
    // Status posts take no `wanted` check, so StoreLatest clears any left by an earlier post.
    if (OnUiThread()) return SetStatusText(window, statusbar, part, text);
    const std::string key = StatusKey(window, statusbar, part);
    if (const uint64_t token = StoreLatest(key, text)) {
      QueuePost(key, token, [=, this](const std::string& latest) {
        // Posted status texts reach only a part status bar; a plain QStatusBar ignores them.
        if (auto* bar = qobject_cast<PartStatusBar*>(Find(window, statusbar))) bar->SetPartText(part, platform::FromGbk(latest));
      });
    }
  }

 private:
  static bool OnUiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application every thread counts as the UI thread, and every call runs where it is
    // made.
    return app == nullptr || QThread::currentThread() == app->thread();
  }

  template <typename R, typename F>
  R Read(F&& f) {
    if (OnUiThread()) {
      // Waiting posts are applied first, so a read sees every text posted before it.
      FlushPosts();
      return f();
    }
    R result{};
    // The worker waits until the call has run on the UI thread, which is why `result` and the
    // captures can be taken by reference.
    QMetaObject::invokeMethod(
        context_,
        [&] {
          FlushPosts();
          result = f();
        },
        Qt::BlockingQueuedConnection);
    return result;
  }

  template <typename F>
  void Write(F&& f) {
    if (OnUiThread()) {
      f();
      return;
    }
    // Queued and not waited for; the lambda carries copies of its captured arguments.
    QMetaObject::invokeMethod(context_, std::forward<F>(f), Qt::QueuedConnection);
  }

  static std::string Key(const std::string& window, const std::string& control) {
    std::string key = window;
    // The separator keeps ("ab", "c") apart from ("a", "bc").
    key.push_back('\x01');
    key += control;
    return key;
  }

  // UI thread: the named control, through the cache.
  QObject* Find(const std::string& window, const std::string& control) {
    const std::string key = Key(window, control);
    {
      std::lock_guard<std::mutex> guard(cache_mutex_);
      auto it = cache_.find(key);
      // A destroyed object's QPointer turns null, so its entry is searched again and replaced.
      if (it != cache_.end() && !it->second.isNull()) return it->second.data();
    }
    QObject* object = FindControl(platform::FromGbk(window), platform::FromGbk(control));
    if (object != nullptr) {
      std::lock_guard<std::mutex> guard(cache_mutex_);
      // Only found objects are cached, so a missing control is searched for on every call.
      cache_[key] = object;
    }
    return object;
  }

  ReportListView* ViewOf(const std::string& window, const std::string& list) {
    return qobject_cast<ReportListView*>(Find(window, list));
  }

  // Any thread: the list's storage. A worker takes it from the cache, or has
  // the UI thread look it up once.
  ReportListModel* ModelOf(const std::string& window, const std::string& list) {
    // A worker finding the view in the cache gets its model without waiting for the UI thread.
    if (!OnUiThread()) {
      std::lock_guard<std::mutex> guard(cache_mutex_);
      auto it = cache_.find(Key(window, list));
      if (it != cache_.end() && !it->second.isNull()) {
        auto* view = qobject_cast<ReportListView*>(it->second.data());
        return view != nullptr ? view->Model() : nullptr;
      }
    }
    // Otherwise the UI thread looks it up, which also fills the cache for the worker's next call.
    return Read<ReportListModel*>([=, this]() -> ReportListModel* {
      ReportListView* view = ViewOf(window, list);
      return view != nullptr ? view->Model() : nullptr;
    });
  }

  struct PendingPost {
    std::string text;
    std::function<bool()> wanted;  // empty: always shown
    bool queued = false;  // a post of this target waits to be applied
    uint64_t token = 0;   // identifies that post; a detached one does nothing
    std::function<void(const std::string&)> apply;
    QElapsedTimer last_applied;  // UI thread only
  };

  // Progress texts are shown at most this often per target: a worker posts
  // one per candidate.
  static constexpr qint64 kPostInterval = kProgressIntervalMs;

  static std::string StatusKey(const std::string& window, const std::string& statusbar, int part) {
    // Part 2 of bar "sb" in window "w" gives "w\x01sb\x022", which cannot equal the key of a
    // control.
    return Key(window, statusbar) + '\x02' + std::to_string(part);
  }

  // Keeps `text` as the latest for `key`. Returns 0 when a post of `key`
  // waits already (it will show this text), else the token of a new post,
  // which the caller queues with QueuePost.
  uint64_t StoreLatest(const std::string& key, const std::string& text,
                       const std::function<bool()>& wanted = nullptr) {
    std::lock_guard<std::mutex> guard(post_mutex_);
    // The entry is created on the first post for a key and kept from then on.
    PendingPost& post = posts_[key];
    post.text = text;
    post.wanted = wanted;
    // A waiting post reads post.text when it runs, so replacing the text is enough.
    if (post.queued) return 0;
    post.queued = true;
    // Tokens start at 1, so 0 stays free to mean that no new post was made.
    return ++post.token;
  }

  void QueuePost(const std::string& key, uint64_t token, std::function<void(const std::string&)> apply) {
    {
      std::lock_guard<std::mutex> guard(post_mutex_);
      // Stored before the call is queued; FlushPosts skips a post whose apply is not stored yet,
      // and its queued call applies it later.
      posts_[key].apply = std::move(apply);
    }
    Write([=, this] { ApplyPostWhenDue(key, token); });
  }

  // UI thread: applies the post `token` of `key`, or, when the target showed
  // a text less than kPostInterval ago, tries again when the interval is up.
  void ApplyPostWhenDue(const std::string& key, uint64_t token) {
    std::string latest;
    std::function<void(const std::string&)> apply;
    {
      std::lock_guard<std::mutex> guard(post_mutex_);
      PendingPost& post = posts_[key];
      // The post was detached or flushed since this call was queued, so it has nothing left to do.
      if (!post.queued || post.token != token) return;
      if (post.last_applied.isValid() && post.last_applied.elapsed() < kPostInterval) {
        // Shown 20 ms ago with an interval of 50: retried in 30 ms under the same token, which a
        // detach or flush in between makes void.
        const int wait = static_cast<int>(kPostInterval - post.last_applied.elapsed());
        QTimer::singleShot(wait, context_, [=, this] { ApplyPostWhenDue(key, token); });
        return;
      }
      post.queued = false;
      // A text no longer wanted is dropped; queued is cleared first, so the next post queues
      // afresh.
      if (post.wanted && !post.wanted()) return;
      post.last_applied.start();
      latest = std::move(post.text);
      apply = post.apply;
    }
    // Applied outside the lock: the widget change may run slots that post or set texts again, and
    // those lock post_mutex_.
    apply(latest);
  }

  // UI thread: applies every waiting post at once, so that a read sees the
  // texts written before it.
  void FlushPosts() {
    std::vector<std::pair<std::function<void(const std::string&)>, std::string>> due;
    {
      std::lock_guard<std::mutex> guard(post_mutex_);
      for (auto& [key, post] : posts_) {
        if (!post.queued || !post.apply) continue;  // no apply yet: its queued call follows
        post.queued = false;
        // The token moves on so the queued call for this post finds it changed and does nothing.
        ++post.token;
        if (post.wanted && !post.wanted()) continue;
        post.last_applied.start();
        // The text is moved out, but apply is copied: it stays for the target's later posts.
        due.emplace_back(post.apply, std::move(post.text));
      }
    }
    for (auto& [apply, text] : due) apply(text);
  }

  void DetachPendingPost(const std::string& key) {
    std::lock_guard<std::mutex> guard(post_mutex_);
    auto it = posts_.find(key);
    // With no post waiting there is nothing to detach; the stored text simply goes unused.
    if (it == posts_.end() || !it->second.queued) return;
    it->second.queued = false;
    ++it->second.token;
  }

  QObject* context_;
  // Guards mirrors_: the UI thread writes the copies, workers read them.
  std::mutex mirror_mutex_;
  std::unordered_map<std::string, std::string> mirrors_;
  std::mutex post_mutex_;
  // One entry per target key, never removed, so tokens keep rising across posts.
  std::unordered_map<std::string, PendingPost> posts_;
  std::mutex cache_mutex_;
  // Looked up by workers as well as the UI thread, hence the lock around every access.
  std::unordered_map<std::string, QPointer<QObject>> cache_;
};

}  // namespace

forms::Backend* QtFormsBackend() {
  // Created on the first call and never deleted, so context_ and the edit-box connections stay
  // valid for the rest of the program.
  static Backend* backend = new Backend;
  return backend;
}

// Makes the shared instance the one forms::Backend that forms calls go to.
void InstallQtFormsBackend() { forms::SetBackend(QtFormsBackend()); }

}  // namespace widgets
