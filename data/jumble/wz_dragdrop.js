/* wz_dragdrop.js: Zivureduv's small drag-and-drop library for the cut-up board.
 *
 *   SET_DHTML(CURSOR_HAND, 'word0', 'word1', ...)
 *
 * makes the elements with those ids draggable with the mouse, a finger or a pen. CURSOR_HAND
 * gives them the hand cursor. dd.elements lists them in the order given; each entry has the
 * element's id as `name` and its present page position, in pixels, as `x` and `y`.
 *
 * The board page looks its snips up with document.all.tags('div'), which today's browsers
 * lack; it is supplied here when missing.
 */

var CURSOR_HAND = { cursor: 'hand' };

var dd = { elements: [], z: 1 };

(function () {
    // document.all counts as false and as == undefined in today's browsers, though it is there.
    var all = document.all;
    if (all !== undefined && all !== null && typeof all.tags !== 'function') {
        Object.getPrototypeOf(all).tags = function (tagName) {
            return document.getElementsByTagName(tagName);
        };
    }

    // A press that moves less than this is a click, not a drag.
    var DRAG_THRESHOLD = 3;

    function pagePosition(element) {
        var box = element.getBoundingClientRect();
        return { x: Math.round(box.left + window.pageXOffset),
                 y: Math.round(box.top + window.pageYOffset) };
    }

    function DragElement(element, handCursor) {
        var self = this;
        var start = pagePosition(element);
        this.div = element;
        this.name = element.id;
        this.x = start.x;
        this.y = start.y;
        this.defx = start.x;
        this.defy = start.y;

        element.style.touchAction = 'none';
        element.style.userSelect = 'none';
        if (handCursor) {
            element.style.cursor = 'pointer';
        }

        var press = null;
        var dragged = false;

        element.addEventListener('dragstart', function (event) { event.preventDefault(); });

        element.addEventListener('pointerdown', function (event) {
            if (event.button !== 0 || press) {
                return;
            }
            press = { id: event.pointerId, pointerX: event.pageX, pointerY: event.pageY,
                      x: self.x, y: self.y };
            dragged = false;
            element.style.zIndex = ++dd.z;
            event.preventDefault();
        });

        document.addEventListener('pointermove', function (event) {
            if (!press || event.pointerId !== press.id) {
                return;
            }
            var dx = event.pageX - press.pointerX;
            var dy = event.pageY - press.pointerY;
            if (!dragged && Math.abs(dx) < DRAG_THRESHOLD && Math.abs(dy) < DRAG_THRESHOLD) {
                return;
            }
            dragged = true;
            self.moveTo(press.x + dx, press.y + dy);
            event.preventDefault();
        });

        // The snip ends where the pointer is let go, even when the browser has merged the last
        // moves into the release.
        function release(event) {
            if (press && event.pointerId === press.id) {
                if (dragged) {
                    self.moveTo(press.x + event.pageX - press.pointerX,
                                press.y + event.pageY - press.pointerY);
                }
                press = null;
            }
        }
        document.addEventListener('pointerup', release);
        document.addEventListener('pointercancel', release);

        // The click that ends a drag is no click on the snip's link.
        element.addEventListener('click', function (event) {
            if (dragged) {
                dragged = false;
                event.preventDefault();
                event.stopPropagation();
            }
        }, true);
    }

    DragElement.prototype.moveTo = function (x, y) {
        this.x = Math.round(x);
        this.y = Math.round(y);
        this.div.style.left = this.x + 'px';
        this.div.style.top = this.y + 'px';
    };

    window.SET_DHTML = function () {
        var handCursor = false;
        var names = [];
        for (var i = 0; i < arguments.length; ++i) {
            if (arguments[i] === CURSOR_HAND) {
                handCursor = true;
            } else {
                names.push(String(arguments[i]));
            }
        }
        for (var k = 0; k < names.length; ++k) {
            var element = document.getElementById(names[k]);
            if (element) {
                var entry = new DragElement(element, handCursor);
                dd.elements.push(entry);
                dd.elements[entry.name] = entry;
            }
        }
    };
})();
