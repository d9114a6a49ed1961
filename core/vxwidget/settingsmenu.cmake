# The page's view properties (hidden columns, header orders and hide styles
# per view caption) live in the page's private object and the views that
# register with it; nothing to add to the library's sources yet.
